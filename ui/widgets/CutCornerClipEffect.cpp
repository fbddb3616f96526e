/*
 * Replaces the image's quad with two four-cornered pieces that share the slanted line between the
 * cuts, deriving positions and texture coordinates from two opposite corners of the inherited
 * list.
 */
#include "ui/widgets/CutCornerClipEffect.h"

namespace TesselUI {

using namespace engine;

void CutCornerClipEffect::Reshape(VertexHelper& vh) {
    const UiVertex& bl = list[0];
    const UiVertex& tr = list[2];
    Vector2 p = bl.position, q = tr.position;
    float w = q.x - p.x, h = q.y - p.y;
    float hu = (tr.uv.x - bl.uv.x) / half, hv = (tr.uv.y - bl.uv.y) / half;
    Vector2 c{bl.uv.x + hu, bl.uv.y + hv};
    struct Corner {
        Vector2 pos, uvOffset;
    };
    // Each uvOffset is relative to the texture centre c and must match its position: at a quarter
    // of the height the offset is -0.5 * hv, which is a quarter of the way up the texture.
    const Corner corners[8] = {
        {{p.x, p.y + sort * h}, {-hu, -0.5f * hv}},
        {{p.x, p.y + h}, {-hu, hv}},
        {{p.x + longer * w, p.y + h}, {0.5f * hu, hv}},
        {{p.x + sort * w, p.y}, {-0.5f * hu, -hv}},
        {{p.x + longer * w, p.y + h}, {0.5f * hu, hv}},
        {{p.x + w, p.y + longer * h}, {hu, 0.5f * hv}},
        {{p.x + w, p.y}, {hu, -hv}},
        {{p.x + sort * w, p.y}, {-0.5f * hu, -hv}},
    };
    Color col = bl.color;
    vh.Clear();
    for (const Corner& k : corners) vh.AddVert({k.pos, c + k.uvOffset, col});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    vh.AddTriangle(4, 5, 6);
    vh.AddTriangle(6, 7, 4);
}

}  // namespace TesselUI
