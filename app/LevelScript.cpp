/*
 * Turns the text of a level script into a list of commands and stops at the first line it cannot
 * accept. Each line is trimmed, its first word picks a branch, and the branch reads its arguments
 * from the same word stream; scene commands go whole to SceneScript instead. A bad line sets the
 * error and drops the lines gathered so far, so a caller gets the whole script or none of it.
 * Nothing here looks at a board: LevelRunner tests whether a cell exists when the line runs.
 */
#include "app/LevelScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/BoosterInput.h"

namespace tessel {

namespace {
// The carriage return is among the blanks, so a file with Windows line ends parses the same. A
// line of blanks alone gives an empty string, which Parse skips.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Digits only, so "-1", "+3" and "2.5" are refused, and at most four of them, so stoi cannot
// overflow. On failure `value` keeps what it had.
bool ReadCell(std::istringstream& in, int& value) {
    std::string word;
    if (!(in >> word) || word.empty() || word.size() > 4) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    value = std::stoi(word);
    return true;
}
}  // namespace

LevelScript LevelScript::Parse(std::istream& in) {
    LevelScript script;
    std::string raw;
    int number = 0;
    constexpr double kLongestWait = 600;
    while (std::getline(in, raw)) {
        ++number;
        std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        std::string command;
        words >> command;
        ScriptLine line;
        line.number = number;
        line.text = text;
        auto fail = [&](const std::string& why) {
            script.error = "line " + std::to_string(number) + ": " + why + ": " + text;
            script.lines.clear();
        };
        if (command == "swap" || command == "tap") {
            line.kind = command == "swap" ? ScriptLine::Kind::Swap : ScriptLine::Kind::Tap;
            if (!ReadCell(words, line.row) || !ReadCell(words, line.column)) {
                fail("expected a row and a column (whole numbers from 0)");
                return script;
            }
            if (line.kind == ScriptLine::Kind::Swap) {
                std::string dir;
                words >> dir;
                if (dir == "up")
                    line.dRow = -1;
                else if (dir == "down")
                    line.dRow = 1;
                else if (dir == "left")
                    line.dColumn = -1;
                else if (dir == "right")
                    line.dColumn = 1;
                else {
                    fail("expected a direction (up, down, left or right)");
                    return script;
                }
            }
        } else if (command == "wait") {
            std::string word;
            words >> word;
            char* end = nullptr;
            double seconds = word.empty() ? -1 : std::strtod(word.c_str(), &end);
            // The empty word is tested first because `end` is still null then. "2s" fails as `end`
            // stops at the "s"; strtod also reads "inf" and "nan", which isfinite turns away.
            if (word.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 ||
                seconds > kLongestWait) {
                fail("expected seconds from 0 to 600");
                return script;
            }
            line.seconds = seconds;
        } else if (command == "booster") {
            line.kind = ScriptLine::Kind::Booster;
            words >> line.booster;
            if (BoosterOfScriptName(line.booster) == BOOSTER_TYPE::NONE) {
                fail("expected a booster (single, row, column, rainbow or oven)");
                return script;
            }
        } else if (SceneScript::IsCommand(command)) {
            // A scene script's line: it reads the rest of the line itself.
            line.kind = ScriptLine::Kind::Scene;
            line.scene.number = number;
            if (std::string why = SceneScript::ParseLine(text, line.scene); !why.empty()) {
                fail(why);
                return script;
            }
            // Stored here, past the check for extra words below: `words` has given up only the
            // command, so the line's own arguments would be taken for unexpected text.
            script.lines.push_back(line);
            continue;
        } else {
            fail("unknown command (swap, tap, wait, booster, click, clock, pause, key, shot or gui)");
            return script;
        }
        std::string extra;
        if (words >> extra) {
            fail("unexpected text after the command");
            return script;
        }
        script.lines.push_back(line);
    }
    return script;
}

}  // namespace tessel
