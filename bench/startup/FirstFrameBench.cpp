// From starting the tabrix program on a table to its first complete frame on the screen
// (an X server such as Xvfb): the program prints the monotonic clock at that moment
// (--time-first-frame) and closes. Beside it the same start without two cuts, each and
// both: with fontconfig's whole configuration loaded first, and with Xlib's compose table
// parsed instead of read from our cache (run the bench as a user, not root, to see that
// one). Skips when there is no screen. Under Xvfb, from a Release build folder:
//   xvfb-run -a -s "-screen 0 1280x900x24" bin/bench_startup --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace
{

struct Run
{
    std::chrono::nanoseconds toFirstFrame{};
    long peakRssKb = 0;
};

// Everything the child writes, up to its exit or the time limit.
std::string ReadAll(int fd, std::chrono::milliseconds limit)
{
    std::string text;
    const auto end = std::chrono::steady_clock::now() + limit;
    char buffer[256];
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return text;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0 || text.size() > 4096)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Ours, with the variables given (NAME=VALUE) set.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& assignments)
{
    auto assigned = [&](const std::string& variable) {
        for (const std::string& assignment : assignments)
            if (variable.rfind(assignment.substr(0, assignment.find('=') + 1), 0) == 0)
                return true;
        return false;
    };
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        if (!assigned(*v))
            variables.emplace_back(*v);
    variables.insert(variables.end(), assignments.begin(), assignments.end());
    return variables;
}

// One start of the program; nullopt when it showed no frame (the X server refused it).
std::optional<Run> StartOnce(const std::string& table, std::vector<std::string>& environment)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string program = TABRIX_PROGRAM, flag = "--time-first-frame", file = table;
    char* argv[] = {program.data(), flag.data(), file.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
    {
        close(out[0]);
        return std::nullopt;
    }
    const std::string printed = ReadAll(out[0], std::chrono::seconds(20));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, WNOHANG, &usage) == 0)
    {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
    }
    char* end = nullptr;
    const long long shownAt = std::strtoll(printed.c_str(), &end, 10);
    if (end == printed.c_str() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto shown = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(shownAt));
    return Run{shown - started, usage.ru_maxrss};
}

void FirstFrame(benchmark::State& state, const char* example, const std::vector<std::string>& assignments)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    {
        state.SkipWithError("no screen (DISPLAY is not set)");
        return;
    }
    const std::string table = std::string(TABRIX_EXAMPLES) + "/" + example;
    std::vector<std::string> environment = ChildEnvironment(assignments);
    long peakRssKb = 0;
    for (auto _ : state)
    {
        std::optional<Run> run;
        // An X server may refuse a connection now and then: try again.
        for (int attempt = 0; attempt < 5 && !run; ++attempt)
            run = StartOnce(table, environment);
        if (!run)
        {
            state.SkipWithError("the program showed no frame in five starts");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(run->toFirstFrame).count());
        peakRssKb = std::max(peakRssKb, run->peakRssKb);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakRssKb) / 1024.0;
}
// A font configuration named in the environment is used whole; Xlib parses the compose
// table again when the cache is no folder (it never caches for root).
const std::string kWholeFontConfiguration = "FONTCONFIG_FILE=fonts.conf";
const std::string kNoComposeCache = "XCOMPOSECACHE=/dev/null";

void FirstFrameCases(benchmark::internal::Benchmark* bench)
{
    bench->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}
BENCHMARK_CAPTURE(FirstFrame, color_table, "all-black-seven-lineweights.ctb", {})->Apply(FirstFrameCases);
BENCHMARK_CAPTURE(FirstFrame, color_table_whole_font_configuration, "all-black-seven-lineweights.ctb",
                  {kWholeFontConfiguration})
    ->Apply(FirstFrameCases);
BENCHMARK_CAPTURE(FirstFrame, color_table_no_compose_cache, "all-black-seven-lineweights.ctb", {kNoComposeCache})
    ->Apply(FirstFrameCases);
BENCHMARK_CAPTURE(FirstFrame, color_table_without_both, "all-black-seven-lineweights.ctb",
                  {kWholeFontConfiguration, kNoComposeCache})
    ->Apply(FirstFrameCases);
BENCHMARK_CAPTURE(FirstFrame, named_table, "drafting-line-styles.stb", {})->Apply(FirstFrameCases);

}  // namespace
