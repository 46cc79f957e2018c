// What a database test pays before its first statement: a fresh company database made and
// dropped again, on SQLite and on PostgreSQL.
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void freshCompany(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return;
    }
    for (auto _ : state) {
        sdtest::ScratchDb scratch(engine);
        benchmark::DoNotOptimize(scratch.db().engine());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    benchmark::RegisterBenchmark("FreshCompany/SQLite", freshCompany, sd::Engine::SQLite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FreshCompany/PostgreSQL", freshCompany, sd::Engine::PostgreSQL)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
