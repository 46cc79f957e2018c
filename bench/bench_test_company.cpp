// What a database test pays before its first statement: a fresh company database made and
// dropped again, on SQLite and on PostgreSQL. "Copied" is what the tests do, a copy of the
// company made once; "FromSteps" runs every schema step for each company, as the tests did.
#include "companydb/Companies.h"
#include "core/db/Db.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

bool reachable(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return false;
    }
    return true;
}

void copied(benchmark::State& state, sd::Engine engine)
{
    if (!reachable(state, engine))
        return;
    sdtest::ScratchDb first(engine);  // the template is made once, before the timing
    for (auto _ : state) {
        sdtest::ScratchDb scratch(engine);
        benchmark::DoNotOptimize(scratch.db().engine());
    }
}

void fromSteps(benchmark::State& state, sd::Engine engine)
{
    if (!reachable(state, engine))
        return;
    for (auto _ : state) {
        sdtest::ScratchDb scratch(engine, false);
        sd::Transaction tx(scratch.db());
        companydb::InitialiseCompany(scratch.db(), sdtest::testCompany());
        tx.commit();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    for (auto [name, engine] : {std::pair{"SQLite", sd::Engine::SQLite}, std::pair{"PostgreSQL", sd::Engine::PostgreSQL}}) {
        benchmark::RegisterBenchmark((std::string("FreshCompany/Copied/") + name).c_str(), copied, engine)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("FreshCompany/FromSteps/") + name).c_str(), fromSteps, engine)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
