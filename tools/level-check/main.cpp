// tessel-level-check [--bot RUNS [--seed S] [--levels A-B] [--jobs N]] FILE...: validates level assets
// ("*.levels.json") and single level files by every rule of the level reader and prints each problem with its
// file, level number and key (a single level file is numbered by its name when that is a level number, else
// it is level 1, as the game plays it). With --bot it then plays every sound level (those of A..B only, with
// --levels) RUNS times with the game's bot, seeds S, S+1, ... (S is 1 by default), and prints a JSON line a
// level:
//
//   {"level": 12, "runs": 20, "won": 18, "winRate": 0.9, "meanStars": 2.1, "meanMovesLeft": 4.5,
//    "maxStars": 3, "outcomes": "WWLWWWWWWWWWWWWWLWWW", "scores": [2140, ...]}
//
// "meanMovesLeft" is over the won runs: the moves left when the targets were met.
// The levels are played by N worker processes (the cores by default; the game's world is one per process):
// the checker runs itself again with --worker K/N on every N-th level from the K-th, and prints what they
// report in level order, the lines a single process prints.
// Exit status: 0 when every file is sound, 1 when a problem was found, 2 on bad usage, an unreadable file or
// a level the bot could not play.

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tools/level-check/BotCheck.h"
#include "tools/level-check/LevelCheck.h"

extern char** environ;

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: tessel-level-check [--bot RUNS [--seed S] [--levels A-B] [--jobs N]] FILE...\n"
                 "  FILE: a level asset (Level_50.levels.json) or a single level file (7.json)\n"
                 "  --bot RUNS: play every sound level RUNS times with the bot and report how it went\n"
                 "  --seed S: the first run's seed (default 1)\n"
                 "  --levels A-B: play only the levels A to B (or A alone)\n"
                 "  --jobs N: play in N processes at once (default: one a core)\n");
}

bool ParseNumber(const std::string& text, long long& value, long long least) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' && value >= least;
}

struct Options {
    std::vector<std::string> files;
    int botRuns = 0;
    unsigned long long seed = 1;
    int firstLevel = 1, lastLevel = 1 << 30;
    int jobs = 0;                      // 0: one a core
    int worker = -1, workerCount = 0;  // a worker plays the jobs worker, worker + workerCount, ...
};

// False with a message on bad usage.
bool Parse(int argc, char** argv, Options& o, std::string& why) {
    bool seedSet = false, levelsSet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        auto fail = [&](const std::string& message) {
            why = message;
            return false;
        };
        std::string v;
        long long n = 0;
        if (arg == "--bot") {
            if (!value(v) || !ParseNumber(v, n, 1) || n > 10000) return fail("--bot needs a number of runs");
            o.botRuns = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, n, 0)) return fail("--seed needs a number");
            o.seed = static_cast<unsigned long long>(n);
            seedSet = true;
        } else if (arg == "--levels") {
            long long a = 0, b = 0;
            bool ok = false;
            if (value(v)) {
                size_t dash = v.find('-');
                if (dash == std::string::npos) {
                    ok = ParseNumber(v, a, 1);
                    b = a;
                } else {
                    ok = ParseNumber(v.substr(0, dash), a, 1) && ParseNumber(v.substr(dash + 1), b, a);
                }
            }
            if (!ok || b > (1 << 30)) return fail("--levels needs A-B or A");
            o.firstLevel = static_cast<int>(a);
            o.lastLevel = static_cast<int>(b);
            levelsSet = true;
        } else if (arg == "--jobs") {
            if (!value(v) || !ParseNumber(v, n, 1) || n > 1024)
                return fail("--jobs needs a number of processes");
            o.jobs = static_cast<int>(n);
        } else if (arg == "--worker") {
            long long k = 0, count = 0;
            size_t slash = value(v) ? v.find('/') : std::string::npos;
            if (slash == std::string::npos || !ParseNumber(v.substr(0, slash), k, 0) ||
                !ParseNumber(v.substr(slash + 1), count, k + 1) || count > 1024)
                return fail("--worker needs K/N");
            o.worker = static_cast<int>(k);
            o.workerCount = static_cast<int>(count);
        } else if (!arg.empty() && arg[0] == '-') {
            return fail("unknown option " + arg);
        } else {
            o.files.push_back(arg);
        }
    }
    if ((seedSet || levelsSet) && o.botRuns == 0) {
        why = "--seed and --levels go with --bot";
        return false;
    }
    if (o.files.empty()) {
        why = "no file";
        return false;
    }
    return true;
}

// ---- the plan: what is printed, in order, and the levels to play

struct BotJob {
    std::string file;
    int level = 0;
    std::string text;
};

/// One step of the output: text printed as it stands, or the outcome of a bot job.
struct Step {
    std::string out, err;
    int job = -1;
};

struct CheckPlan {
    std::vector<Step> steps;
    std::vector<BotJob> bots;
    bool problems = false, unreadable = false;
};

// Checks every file and lists the levels to play; a worker makes the same plan and prints none of it.
CheckPlan PlanChecks(const Options& options) {
    CheckPlan plan;
    for (const std::string& path : options.files) {
        // Names and texts from the files go out with their control bytes written out.
        const std::string file = engine::Log::Printable(path);
        LevelCheckResult result = CheckLevelFile(path);
        if (!result.readable) {
            plan.steps.push_back({"", file + ": cannot be read: " + result.why + "\n"});
            plan.unreadable = true;
            continue;
        }
        std::vector<int> fatal;
        std::string lines;
        for (const LevelProblem& p : result.problems) {
            lines += file + ": " + engine::Log::Printable(p.ToString()) + (p.fatal ? "" : " (the game still loads it)") + "\n";
            if (p.fatal) fatal.push_back(p.level);
        }
        plan.problems = plan.problems || !result.problems.empty();
        if (result.problems.empty())
            lines += file + ": " + std::to_string(result.levels) + " level(s), no problem\n";
        plan.steps.push_back({lines, ""});
        if (options.botRuns == 0) continue;
        for (auto& [level, text] : LevelTexts(path)) {
            if (level < options.firstLevel || level > options.lastLevel) continue;
            bool broken = false;
            for (int f : fatal) broken = broken || f == level || f == 0;
            if (broken) {
                plan.steps.push_back(
                    {file + ": level " + std::to_string(level) + " is not played: it has a fatal problem\n",
                     ""});
                continue;
            }
            plan.steps.push_back({"", "", static_cast<int>(plan.bots.size())});
            plan.bots.push_back({file, level, std::move(text)});
        }
    }
    return plan;
}

/// What a bot job gave: its report line, or the reason it could not be played.
struct BotOutcome {
    bool done = false, played = false;
    std::string text;
};

BotOutcome PlayJob(const Options& options, const BotJob& job) {
    BotLevelReport report;
    std::string error;
    if (!PlayLevelWithBot(job.level, job.text, options.botRuns, options.seed, report, &error))
        return {true, false, error};
    return {true, true, report.ToJson()};
}

void Print(const std::string& out, const std::string& err) {
    if (!out.empty()) std::fputs(out.c_str(), stdout);
    if (!err.empty()) std::fputs(err.c_str(), stderr);
    std::fflush(stdout);
}

// Prints the steps from `next` on as far as their outcomes are known; `ok` turns false at an unplayable
// level.
void PrintReady(const CheckPlan& plan, const std::vector<BotOutcome>& outcomes, size_t& next, bool& ok) {
    for (; next < plan.steps.size(); ++next) {
        const Step& step = plan.steps[next];
        if (step.job < 0) {
            Print(step.out, step.err);
            continue;
        }
        const BotOutcome& o = outcomes[static_cast<size_t>(step.job)];
        if (!o.done) return;
        const BotJob& job = plan.bots[static_cast<size_t>(step.job)];
        if (o.played) {
            Print(o.text + "\n", "");
        } else {
            Print("", job.file + ": level " + std::to_string(job.level) + ": " + o.text + "\n");
            ok = false;
        }
    }
}

bool PlayHere(const Options& options, const CheckPlan& plan) {
    std::vector<BotOutcome> outcomes(plan.bots.size());
    size_t next = 0;
    bool ok = true;
    for (size_t j = 0; j <= plan.bots.size(); ++j) {
        PrintReady(plan, outcomes, next, ok);
        if (j < plan.bots.size()) outcomes[j] = PlayJob(options, plan.bots[j]);
    }
    return ok;
}

// A worker reports each job on a line of its own: "<job> played <report>" or "<job> failed <reason>".
int RunWorker(const Options& options, const CheckPlan& plan) {
    for (size_t j = static_cast<size_t>(options.worker); j < plan.bots.size();
         j += static_cast<size_t>(options.workerCount)) {
        BotOutcome o = PlayJob(options, plan.bots[j]);
        std::replace(o.text.begin(), o.text.end(), '\n', ' ');
        std::printf("%zu %s %s\n", j, o.played ? "played" : "failed", o.text.c_str());
        std::fflush(stdout);
    }
    return 0;
}

/// A started worker: its process and the read end of its output.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

bool StartWorker(const char* self, char** argv, int argc, int k, int count, Worker& w) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::vector<std::string> args(argv, argv + argc);
    args.push_back("--worker");
    args.push_back(std::to_string(k) + "/" + std::to_string(count));
    std::vector<char*> raw;
    for (std::string& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    int rc = posix_spawn(&w.pid, self, &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    w.fd = fds[0];
    return true;
}

// Reads one outcome line of a worker into `outcomes`; lines that are not one are ignored.
void TakeLine(const std::string& line, std::vector<BotOutcome>& outcomes) {
    std::istringstream in(line);
    size_t job = 0;
    std::string tag;
    if (!(in >> job >> tag) || job >= outcomes.size() || (tag != "played" && tag != "failed")) return;
    std::string text;
    std::getline(in, text);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    outcomes[job] = {true, tag == "played", text};
}

bool PlayInWorkers(int argc, char** argv, const CheckPlan& plan, int count) {
    std::vector<BotOutcome> outcomes(plan.bots.size());
    std::vector<Worker> workers(static_cast<size_t>(count));
    size_t next = 0;
    bool ok = true;
    PrintReady(plan, outcomes, next, ok);
    for (int k = 0; k < count; ++k)
        if (!StartWorker("/proc/self/exe", argv, argc, k, count, workers[static_cast<size_t>(k)]))
            std::fprintf(stderr, "tessel-level-check: cannot start a worker: %s\n", std::strerror(errno));
    for (;;) {
        std::vector<pollfd> fds;
        for (const Worker& w : workers)
            if (w.fd >= 0) fds.push_back({w.fd, POLLIN, 0});
        if (fds.empty()) break;
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (const pollfd& p : fds) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w =
                *std::find_if(workers.begin(), workers.end(), [&](const Worker& x) { return x.fd == p.fd; });
            char buf[4096];
            ssize_t n = read(w.fd, buf, sizeof buf);
            if (n <= 0) {
                close(w.fd);
                w.fd = -1;
                int status = 0;
                waitpid(w.pid, &status, 0);
                continue;
            }
            w.pending.append(buf, static_cast<size_t>(n));
            for (size_t eol; (eol = w.pending.find('\n')) != std::string::npos;) {
                TakeLine(w.pending.substr(0, eol), outcomes);
                w.pending.erase(0, eol + 1);
            }
        }
        PrintReady(plan, outcomes, next, ok);
    }
    // A level whose worker stopped before reporting it counts as unplayable.
    for (BotOutcome& o : outcomes)
        if (!o.done) o = {true, false, "its worker process stopped before playing it"};
    PrintReady(plan, outcomes, next, ok);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        }
    }
    Options options;
    std::string why;
    if (!Parse(argc, argv, options, why)) {
        std::fprintf(stderr, "tessel-level-check: %s\n", why.c_str());
        Usage();
        return 2;
    }
    CheckPlan plan = PlanChecks(options);
    if (options.worker >= 0) return RunWorker(options, plan);

    int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
    jobs = std::max(1, std::min(jobs, static_cast<int>(plan.bots.size())));
    bool unplayable = jobs > 1 ? !PlayInWorkers(argc, argv, plan, jobs) : !PlayHere(options, plan);
    if (plan.unreadable || unplayable) return 2;
    return plan.problems ? 1 : 0;
}
