#!/usr/bin/env python3
"""Writes the game's own pictures and sounds under assets/Resources/ (Sprites/ and Sounds/).

    generate.py                 regenerate into the repository's assets/Resources
    generate.py --out DIR       write into DIR/Sprites and DIR/Sounds instead
    generate.py --check         regenerate into a temporary folder and report any drift from the
                                committed files (exit 1), plus any drawing element the game cannot draw
    generate.py --only sprites  (or sounds) limit the run to one half

Output is deterministic: fixed seeds, rounded numbers, no dates in any file.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import argparse
import os
import shutil
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import manifest  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
RESOURCES = os.path.join(REPO, "assets", "Resources")
PARTS = ("Sprites", "Sounds")


def all_sprites():
    import board
    import daily_art
    import effects
    import map_art
    import pieces
    import screens
    import ui
    return (pieces.sprites() + board.sprites() + effects.sprites() + ui.sprites() + screens.sprites() +
            map_art.sprites() + daily_art.sprites())


def all_sounds():
    import sounds
    return sounds.sounds()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def generate(out, only=None):
    """Writes every file; returns the relative paths written (forward slashes)."""
    written = []
    if only in (None, "sprites"):
        sprites = all_sprites()
        seen = set()
        for s in sprites:
            if s.path in seen:
                raise SystemExit(f"two sprites share the path {s.path}")
            seen.add(s.path)
            rel = "Sprites/" + s.file
            write(os.path.join(out, rel), s.svg.text().encode("utf-8"))
            written.append(rel)
            meta = manifest.sprite_settings(s)
            if meta:
                rel = "Sprites/" + s.path + ".sprite.json"
                write(os.path.join(out, rel), meta)
                written.append(rel)
        write(os.path.join(out, "Sprites", "MANIFEST.json"), manifest.sprites_json(sprites))
        written.append("Sprites/MANIFEST.json")
    if only in (None, "sounds"):
        clips = all_sounds()
        for c in clips:
            rel = "Sounds/" + c.file
            write(os.path.join(out, rel), c.wav)
            written.append(rel)
        write(os.path.join(out, "Sounds", "MANIFEST.json"), manifest.sounds_json(clips))
        written.append("Sounds/MANIFEST.json")
    return written


def tree(root, part):
    base = os.path.join(root, part)
    found = set()
    for dirpath, _, files in os.walk(base):
        for name in files:
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
            found.add(rel)
    return found


def check(committed, only=None):
    import svgcheck
    problems = []
    tmp = tempfile.mkdtemp(prefix="tessel-content-")
    try:
        generate(tmp, only)
        parts = PARTS if only is None else ("Sprites",) if only == "sprites" else ("Sounds",)
        for part in parts:
            fresh = tree(tmp, part)
            old = tree(committed, part)
            for rel in sorted(fresh - old):
                problems.append(f"missing from the tree (run the generator): {rel}")
            for rel in sorted(old - fresh):
                problems.append(f"not made by the generator (stale or hand-made): {rel}")
            for rel in sorted(fresh & old):
                with open(os.path.join(tmp, rel), "rb") as a, open(os.path.join(committed, rel), "rb") as b:
                    if a.read() != b.read():
                        problems.append(f"differs from the generator's output: {rel}")
            if part == "Sprites":
                for rel in sorted(fresh):
                    if rel.endswith(".svg"):
                        with open(os.path.join(tmp, rel), "rb") as f:
                            for p in svgcheck.problems(f.read()):
                                problems.append(f"{rel}: {p}")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=RESOURCES, help="folder that receives Sprites/ and Sounds/")
    ap.add_argument("--check", action="store_true", help="compare a fresh run with the committed files")
    ap.add_argument("--only", choices=("sprites", "sounds"))
    args = ap.parse_args()
    if args.check:
        problems = check(args.out, args.only)
        for p in problems:
            print(p)
        if problems:
            print(f"content drift: {len(problems)} problem(s); run tools/content/generate.py and commit")
            return 1
        print("content matches its generators")
        return 0
    if args.out == RESOURCES:
        # A full run owns these folders: clear them so removed pictures do not linger.
        for part in PARTS if args.only is None else (args.only.capitalize(),):
            shutil.rmtree(os.path.join(args.out, part), ignore_errors=True)
    written = generate(args.out, args.only)
    print(f"wrote {len(written)} files under {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
