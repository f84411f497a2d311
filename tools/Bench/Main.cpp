// orlep-bench [BENCHMARK FLAGS]: runs the headless benchmarks, and the one in a window, as the benchmark library's own
// main does, and fails naming each benchmark that went wrong (one that the library reports as ERROR OCCURRED, such as
// a game that logged an error), where the library's main ends well whatever its benchmarks report.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

/// Shows every run as the reporter that it stands before does, and keeps the names of the benchmarks whose runs went
/// wrong, in the order they ran, each once however many of its repetitions did.
class FailureReporter final : public benchmark::BenchmarkReporter {
public:
    explicit FailureReporter(benchmark::BenchmarkReporter& shown) : m_Shown(shown) {}

    bool ReportContext(const Context& context) override { return m_Shown.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred && std::ranges::find(m_Failed, run.benchmark_name()) == m_Failed.end())
                m_Failed.push_back(run.benchmark_name());
        m_Shown.ReportRuns(runs);
    }

    void Finalize() override { m_Shown.Finalize(); }

    const std::vector<std::string>& failed() const { return m_Failed; }

private:
    benchmark::BenchmarkReporter& m_Shown;
    std::vector<std::string> m_Failed;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The library's own, in the format asked for, which it keeps for the whole run.
    FailureReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.failed().empty()) return 0;
    std::fprintf(stderr, "FAILED: %zu benchmark%s went wrong:\n", reporter.failed().size(),
                 reporter.failed().size() == 1 ? "" : "s");
    for (const std::string& name : reporter.failed()) std::fprintf(stderr, "  %s\n", name.c_str());
    return 1;
}
