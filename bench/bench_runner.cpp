// SPDX-License-Identifier: MIT
// Runs the program and the bare Qt program side by side, alternately, in one
// run, and prints each measurement's medians, their ratio and its target.
//
//   orvantis-bench [--strict|--no-strict] [--phases] [--verbose] [--starts N] [--rounds N]
//                  [--memory-runs N] [--soak N]
//
// Start-up is measured over whole processes: from this process's clock just
// before the spawn to the child's own reading of the same clock once its first
// frame is painted, and as the processor time the child used until then, which
// a machine busy with other work disturbs far less; the latter is the target.
// The yardstick is a bare window with what the program's shows at start: the
// picture, a menu bar of the same four menus and a status bar, maximised. The
// exit code is 0 unless --strict is given and a target was missed (or a child
// failed, which always gives 1).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {
namespace fs = std::filesystem;

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct TChildResult
{
    std::int64_t spawnedNs = 0;
    std::multimap<std::string, std::string> values; // "key value" lines
    std::string output;
};

fs::path g_binDir;
fs::path g_scratch;
fs::path g_log;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "orvantis-bench: %s\n", what.c_str());
    std::fprintf(stderr, "(children's messages: %s)\n", g_log.c_str());
    std::exit(1);
}

// Spawns bin/name with args, reads its standard output to the end and waits.
TChildResult runChild(const std::string &name, std::vector<std::string> args, bool passSpawnTime = false)
{
    const std::string program = (g_binDir / name).string();
    int out[2];
    if (pipe(out) != 0)
        fail("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, g_log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);

    TChildResult result;
    result.spawnedNs = monotonicNs();
    if (passSpawnTime)
        args.push_back(std::to_string(result.spawnedNs));
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        fail("cannot start " + program + ": " + std::strerror(spawned));
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            result.output.append(buffer, std::size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(name + " " + (args.empty() ? "" : args[0]) + " failed");

    std::istringstream lines(result.output);
    std::string key, value;
    while (lines >> key && std::getline(lines, value)) {
        const auto first = value.find_first_not_of(' ');
        result.values.emplace(key, first == std::string::npos ? "" : value.substr(first));
    }
    return result;
}

std::int64_t valueOf(const TChildResult &result, const std::string &key)
{
    const auto found = result.values.find(key);
    if (found == result.values.end())
        fail("a child did not report '" + key + "'");
    return std::strtoll(found->second.c_str(), nullptr, 10);
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

struct TRow
{
    std::string name;
    std::string unit;
    double ours = 0;
    std::optional<double> bare;
    std::size_t samples = 0;
    std::string target;
    bool pass = true;
    bool gate = true; // counts for --strict; a row that is none is shown without a target
};

bool g_verbose = false;

// With --verbose: the sorted samples behind a median, to judge the spread.
void showSamples(const char *what, std::vector<double> samples)
{
    if (!g_verbose)
        return;
    std::sort(samples.begin(), samples.end());
    std::printf("  %s:", what);
    for (double sample : samples)
        std::printf(" %.1f", sample);
    std::printf("\n");
}

void printRows(const std::vector<TRow> &rows)
{
    std::printf("\n%-40s %12s %12s %7s %8s %s\n", "measurement (median)", "ours", "bare", "ratio",
                "target", "result");
    for (const TRow &row : rows) {
        const std::string name = row.name + " [" + row.unit + ", n=" + std::to_string(row.samples) + "]";
        char bare[32] = "-";
        char ratio[32] = "-";
        if (row.bare) {
            std::snprintf(bare, sizeof bare, "%12.1f", *row.bare);
            std::snprintf(ratio, sizeof ratio, "%7.3f", row.ours / *row.bare);
        }
        if (!row.gate)
            std::printf("%-40s %12.1f %12s %7s %8s %s\n", name.c_str(), row.ours, bare, ratio, "-",
                        "shown");
        else
            std::printf("%-40s %12.1f %12s %7s %8s %s\n", name.c_str(), row.ours, bare, ratio,
                        row.target.c_str(), row.pass ? "PASS" : "FAIL");
    }
}

int argValue(int &i, int argc, char **argv)
{
    if (i + 1 >= argc)
        fail(std::string("missing number after ") + argv[i]);
    return std::max(1, std::atoi(argv[++i]));
}
} // namespace

int main(int argc, char *argv[])
{
    bool strict = false;
    bool phases = false;
    int starts = 40;
    int rounds = 16;
    int memoryRuns = 5;
    int soak = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--strict") strict = true;
        else if (arg == "--no-strict") strict = false;
        else if (arg == "--phases") phases = true;
        else if (arg == "--verbose") g_verbose = true;
        else if (arg == "--starts") starts = argValue(i, argc, argv);
        else if (arg == "--rounds") rounds = argValue(i, argc, argv);
        else if (arg == "--memory-runs") memoryRuns = argValue(i, argc, argv);
        else if (arg == "--soak") soak = std::max(200, argValue(i, argc, argv));
        else {
            std::fprintf(stderr, "usage: %s [--strict|--no-strict] [--phases] [--verbose] [--starts N] [--rounds N] "
                                 "[--memory-runs N] [--soak N]\n", argv[0]);
            return 2;
        }
    }

    g_binDir = fs::canonical("/proc/self/exe").parent_path();
    std::string scratch = (fs::temp_directory_path() / "orvantis-bench.XXXXXX").string();
    if (!mkdtemp(scratch.data()))
        fail("cannot make a scratch folder");
    g_scratch = scratch;
    g_log = g_scratch / "children.log";
    // The children measure the headless platform; settings go to the scratch folder.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string settings = (g_scratch / "settings").string();
    const std::string picture = (g_scratch / "chart.png").string();
    fs::create_directories(settings);
    runChild("orvantis-bench-ours", {"picture", picture});

    std::vector<TRow> rows;
    const auto ms = [](std::int64_t ns) { return double(ns) / 1e6; };

    // Start-up: pairs in alternating order, after one pair that only warms
    // the page cache.
    // Each start gives its time to the first frame and the processor time it
    // used until then.
    const auto measureStarts = [&](const std::string &bareMode, std::vector<double> &ours,
                                   std::vector<double> &bare, std::vector<double> *oursCpu = nullptr,
                                   std::vector<double> *bareCpu = nullptr) {
        for (int i = -1; i < starts; ++i) {
            for (int side = 0; side < 2; ++side) {
                const bool isOurs = (side == 0) == (i % 2 == 0);
                const TChildResult child =
                    isOurs ? runChild("orvantis-bench-ours", {"start", settings})
                           : runChild("orvantis-bench-bare", {bareMode, picture, settings});
                const double elapsed = ms(valueOf(child, "painted") - child.spawnedNs);
                if (i < 0)
                    continue;
                (isOurs ? ours : bare).push_back(elapsed);
                if (std::vector<double> *cpu = isOurs ? oursCpu : bareCpu)
                    cpu->push_back(ms(valueOf(child, "cpu")));
            }
        }
    };
    // The yardstick shows what the program's window shows at start: the
    // picture, maximised, with a menu bar of the same four menus and a status
    // bar, so both pay for the font database and the platform's own fonts.
    std::printf("start-up: %d processes each", starts);
    std::fflush(stdout);
    std::vector<double> oursStart, bareStart, oursCpu, bareCpu;
    measureStarts("start-bars", oursStart, bareStart, &oursCpu, &bareCpu);
    std::printf(" done\n");
    showSamples("ours", oursStart);
    showSamples("bare", bareStart);
    showSamples("ours, processor", oursCpu);
    showSamples("bare, processor", bareCpu);
    {
        // Shown, not a target: waiting for a busy machine's processors shows
        // here too; the target is on the processor time below.
        TRow row{"start-up to first frame", "ms", median(oursStart), median(bareStart),
                 oursStart.size(), {}};
        row.gate = false;
        rows.push_back(row);
        TRow cpu{"start-up, processor time", "ms", median(oursCpu), median(bareCpu), oursCpu.size(),
                 "<= 1.05"};
        cpu.pass = cpu.ours <= 1.05 * *cpu.bare;
        rows.push_back(cpu);
    }

    // Dialogs: one process runs both, round by round.
    std::printf("dialogs: %d rounds of 112 each", rounds);
    std::fflush(stdout);
    const TChildResult dialogs =
        runChild("orvantis-bench-ours", {"dialogs", settings, std::to_string(rounds)});
    std::vector<double> oursDialogs, bareDialogs;
    for (const auto &[key, value] : dialogs.values) {
        if (key == "ours" || key == "bare")
            (key == "ours" ? oursDialogs : bareDialogs).push_back(ms(std::strtoll(value.c_str(), nullptr, 10)));
    }
    const std::int64_t expected = valueOf(dialogs, "expected");
    const std::int64_t painted = valueOf(dialogs, "painted");
    const std::int64_t activated = valueOf(dialogs, "activated");
    std::printf(" done (%" PRId64 " of %" PRId64 " dialogs painted, %" PRId64 " activated)\n",
                painted, expected, activated);
    if (painted != expected)
        fail("not every dialog was painted");
    showSamples("ours", oursDialogs);
    showSamples("bare", bareDialogs);
    {
        TRow row{"112 normal dialogs open+close", "ms", median(oursDialogs), median(bareDialogs),
                 oursDialogs.size(), "<= 1.20"};
        row.pass = row.ours <= 1.2 * *row.bare;
        rows.push_back(row);
    }

    // Peak memory: separate processes, alternating.
    std::printf("peak memory: %d processes each", memoryRuns);
    std::fflush(stdout);
    std::vector<double> oursPeak, barePeak;
    std::int64_t oursOpened = 0, bareOpened = 0;
    for (int i = 0; i < memoryRuns; ++i) {
        for (int side = 0; side < 2; ++side) {
            const bool ours = (side == 0) == (i % 2 == 0);
            const TChildResult child = ours ? runChild("orvantis-bench-ours", {"memory", settings})
                                            : runChild("orvantis-bench-bare", {"memory", picture, settings});
            (ours ? oursPeak : barePeak).push_back(double(valueOf(child, "hwm")));
            (ours ? oursOpened : bareOpened) = valueOf(child, "opened");
            fs::remove_all(settings);
            fs::create_directories(settings);
        }
    }
    std::printf(" done (ours opened %" PRId64 " dialogs, bare %" PRId64 ")\n", oursOpened, bareOpened);
    showSamples("ours", oursPeak);
    showSamples("bare", barePeak);
    {
        TRow row{"peak RSS, every dialog once", "kB", median(oursPeak), median(barePeak),
                 oursPeak.size(), "<= 1.10"};
        row.pass = row.ours <= 1.1 * *row.bare;
        rows.push_back(row);
    }

    // Soak: resident memory after 100 and after the last of many dialogs.
    std::printf("soak: %d normal dialogs", soak);
    std::fflush(stdout);
    const TChildResult soaked = runChild("orvantis-bench-ours", {"soak", settings, std::to_string(soak)});
    std::map<int, long> rss;
    for (const auto &[key, value] : soaked.values) {
        if (key == "rss") {
            int after = 0;
            long kb = 0;
            if (std::sscanf(value.c_str(), "%d %ld", &after, &kb) == 2)
                rss[after] = kb;
        }
    }
    if (rss.size() < 2 || !rss.count(100))
        fail("the soak reported too little");
    if (valueOf(soaked, "opened") != soak)
        fail("not every soak dialog was painted");
    std::printf(" done; VmRSS kB:");
    for (const auto &[after, kb] : rss)
        std::printf(" %d:%ld", after, kb);
    std::printf("\n");
    {
        const auto last = *rss.rbegin();
        // A leak of one dialog's worth (tens of kB) a time would show as many
        // megabytes; what the allocator keeps in reserve stays under this.
        constexpr double Tolerance = 256;
        TRow row{"RSS growth, dialog 100 to " + std::to_string(last.first), "kB",
                 double(last.second - rss[100]), std::nullopt, 1, "<= 256"};
        row.pass = row.ours <= Tolerance;
        rows.push_back(row);
    }

    printRows(rows);

    if (phases) {
        // A window with the picture alone has no text, so it never loads a
        // font; this tells what the menu and status bars cost any program.
        std::vector<double> oursAgain, barePicture;
        measureStarts("start", oursAgain, barePicture);
        std::printf("\nreference, not a target: start-up against a bare window with the picture\n"
                    "alone (no menu bar, no status bar, no text): ours %.1f ms, bare %.1f ms, ratio %.3f\n",
                    median(oursAgain), median(barePicture), median(oursAgain) / median(barePicture));
        std::printf("\nwhere the program's time goes:\n");
        const TChildResult breakdown =
            runChild("orvantis-bench-ours", {"phases", settings}, /*passSpawnTime=*/true);
        std::fputs(breakdown.output.c_str(), stdout);
        const TChildResult bare =
            runChild("orvantis-bench-bare", {"phases", picture, settings}, /*passSpawnTime=*/true);
        std::fputs(bare.output.c_str(), stdout);
    }

    std::error_code ignored;
    fs::remove_all(g_scratch, ignored);
    const bool allPassed = std::all_of(rows.begin(), rows.end(), [](const TRow &r) { return r.pass || !r.gate; });
    if (!allPassed)
        std::printf("\n%s\n", strict ? "a target was missed" : "a target was missed (without --strict, exit 0)");
    return strict && !allPassed ? 1 : 0;
}
