// Finding the file of the sans font as the program starts: the quick look-up among the
// installed fonts against loading fontconfig's whole configuration first.
#include <benchmark/benchmark.h>

#include "platform/gdi/FontLocator.h"

namespace
{

void FindSansFont(benchmark::State& state, FontLocator::Start start)
{
    for (auto _ : state)
    {
        FontLocator locator(start);
        const std::string file = locator.Find("DejaVu Sans", false, false);
        if (file.empty())
        {
            state.SkipWithError("no DejaVu Sans installed");
            return;
        }
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK_CAPTURE(FindSansFont, quick_look_up, FontLocator::Start::QuickLookUpFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindSansFont, whole_configuration, FontLocator::Start::WholeConfiguration)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
