// Reading a data set: 200 rows of the 180-field calculation data-set layout, every field
// of every row read through the recordset, as the open dialog and the import do. Each
// row is fetched once, whatever number of its fields are read. Target: under 2 ms a row.
// Opening a small data set and closing it again: target within 1.2x the open before what lies
// beside a data set was judged as the engine opens it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "database/data_set_layouts.h"
#include "platform/dao/dao.h"

namespace {

void BM_DaoRead180FieldRows(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kyt_bench_dao_" + std::to_string(::getpid()) + ".mdb");
    std::filesystem::remove(file);
    {
        dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(file.string(), dao::dbLangGeneral);
        dao::TableDef td = db.CreateTableDef("t");
        for (const DatensatzFeld& f : Berechnungsdatensatz_Felder())
            td.Fields().Append(td.CreateField(f.name, f.type, f.size));
        db.TableDefs().Append(td);
        dao::Recordset rs = db.OpenRecordset("t");
        for (int r = 0; r < 200; ++r) {
            rs.AddNew();
            for (int i = 4; i < 139; ++i)
                if (rs.Fields(i).Type() == dao::dbSingle) rs.Fields(i).SetValue(r + i * 0.5);
            rs.Update();
        }
        double sum = 0;
        for (auto _ : state) {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                for (int i = 0; i < 180; ++i) {
                    const dao::Value v = rs.Fields(i).Value();
                    if (v.IsNumber()) sum += v.ToDouble();
                }
            benchmark::DoNotOptimize(sum);
        }
        state.counters["rows"] = benchmark::Counter(200.0 * state.iterations(), benchmark::Counter::kIsRate);
        rs.Close();
        db.Close();
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_DaoRead180FieldRows)->Unit(benchmark::kMillisecond);

// Opening a data set: a small data set (one table, one row) in a folder of its own, opened
// (its path walked, the engine started on the held folder, the schema read) and closed again.
void BM_DaoOpenAndClose(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kyt_bench_dao_open_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const std::string file = (folder / "kyt01.mdb").string();
    {
        dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(file, dao::dbLangGeneral);
        dao::TableDef td = db.CreateTableDef("t");
        td.Fields().Append(td.CreateField("a", dao::dbInteger));
        db.TableDefs().Append(td);
        dao::Recordset rs = db.OpenRecordset("t");
        rs.AddNew();
        rs.Fields("a").SetValue(int16_t{1});
        rs.Update();
        rs.Close();
        db.Close();
    }
    for (auto _ : state) {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(file);
        db.Close();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DaoOpenAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace
