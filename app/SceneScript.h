#pragma once
// The script of a headless scene run (--script FILE without a level): one command a line, blank lines and
// lines starting with "#" skipped. Each line then runs until no scene change is under way.
//
//   click PATH   press and release at the centre of the object at PATH (names from a root joined by "/",
//                the rest of the line); "*/" + PATH finds the first active object whose path ends so
//   wait S       let the game run S game seconds (0 to 600)
//   clock S      the Unix and local clocks jump S seconds (whole, either way)
//   pause S      the game is paused, the clocks jump S seconds (whole, 0 or more), the game resumes
//   key NAME     press and release a focus key: up, down, left, right, ok, back, menu or home
//   hold NAME S  press a focus key, let S game seconds pass (0 to 600), then release it
//   shot FILE    save a PNG screenshot of the current frame
//   gui TEXT     press the immediate-mode GUI button showing TEXT
//   drag DY PATH press at the centre of the object at PATH, move DY screen pixels up (down when negative,
//                -2000 to 2000) over ten frames, then release
//   type PATH TEXT  the input field at PATH gets TEXT as typed (focused, its old text cleared, the text typed
//                in one frame, the edit ended); TEXT is a JSON string literal ending the line, so it may be
//                empty or hold blanks ("" or "Ab 12"); PATH is what stands before its opening quote
//   open NAME    opens what no screen of this game calls: login (the login module's dialog), usercentre
//                (the user centre), housead (the house-ad dialog) or "qr TEXT" (the QR-code dialog of TEXT,
//                the rest of the line)

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tessel {

struct SceneLine {
    enum class Kind { Click, Wait, Clock, Pause, Key, Shot, Gui, Hold, Drag, Type, Open };
    int number = 0;    // line number in the file, from 1
    std::string text;  // the line as written, without surrounding blanks
    Kind kind = Kind::Wait;
    std::string argument;  // the path, file or text
    double seconds = 0;
    double pixels = 0;  // drag: screen pixels up
    int keyCode = 0;
    std::string typed;  // type: the text, its literal decoded
    std::string entry;  // open: the entry's name (its text, if any, is `argument`)
};

struct SceneScript {
    std::vector<SceneLine> lines;
    int errorLine = 0;  // the first bad line, 0 when every line is sound
    std::string error;  // "line N: ..." for that line

    bool ok() const { return error.empty(); }
    static SceneScript Parse(std::istream& in);
    /// Whether `command` is one of this script's commands.
    static bool IsCommand(const std::string& command);
    /// Reads one line (trimmed, not blank, no comment) into `line`; empty, or why it is bad.
    static std::string ParseLine(const std::string& text, SceneLine& line);
    /// The key code of a focus key's name; none for another name.
    static std::optional<int> KeyCode(const std::string& name);
    /// Decodes the JSON string literal `literal` (the whole of it, quotes included, strict JSON) into `out`;
    /// empty, or why it is bad.
    static std::string StringLiteral(const std::string& literal, std::string& out);
    /// The text of a script file named on the command line (regular, within the size limit); none, with
    /// "PATH: cannot be read: why" on stderr, when it cannot be read. Level and scene scripts alike.
    static std::optional<std::string> ReadFile(const std::string& path);
};

}  // namespace tessel
