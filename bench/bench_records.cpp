// Decode+encode throughput of the largest records the client handles: a
// logbook with many ranges and a full dashboard page.
#include "domain/model/dashboard/DashboardView.h"
#include "domain/model/dashboard/LogBookDetails.h"

#include <benchmark/benchmark.h>

namespace {

Json logBookJson(int ranges)
{
    Json j = Json::parse(R"({"serialNumber":"SN-0042","inventoryNumber":"INV-9","qualificationOfficer":"Ada Lind",
        "companyName":"Example Labs","companyEmailId":"lab@example.org","manufacturerID":3,"logBookID":4711,
        "logBookNumber":"LB-2024-001","forerunnerNo":"","subsequentNo":null,"qoVisa":"AL",
        "dateofInstallation":"2024-03-05T11:59:00","dateofPuttingOOS":"1753-01-01T00:00:00","serviceContract":"Full",
        "manufacturer":"Kestrel","operatingInstructionsManagedby":"QA","uploadServiceContract":812,
        "serviceCaseTelephone":"+49 30 1234","verifiedvalue":"1 mg","status":1,"language":"de","model":"XB 220",
        "equipmentType":"Analytical balance","scaleType":"Multi-range balance","verified":"Yes",
        "connectedAccessories":"Printer;Second display","notes":"Installed in room 4.12","executedBy":"Eve",
        "reviewedBy":"Ada","createdBy":"Eve","modifiedBy":17,"serviceContractFileName":"contract.pdf",
        "filetype":"application/pdf","singleRangeDevice":"No","multiRangeDevice":"Yes","multiIntervalDevice":"No"})");
    Json list = Json::array();
    for (int i = 0; i < ranges; ++i)
        list.push_back({{"maxWeight", std::to_string(220 + i) + " g"}, {"minWeight", "10 mg"},
                        {"readOutWeight", "0.1 mg"}, {"verificationValue", "1 mg"},
                        {"weighingPlatform", "P" + std::to_string(i)}, {"isDefault", false}, {"isSelected", false}});
    j["ranges"] = list;
    return j;
}

Json dashboardPageJson(int rows)
{
    const std::string status = R"({"logBookID":"4711","logBookNumber":"LB-2024-001","logBookVersion":"1",
        "tulvoStatus":1,"equipmentName":"Analytical balance","executedDate":"2024-03-05T11:59:00","language":"de",
        "companyName":"Example Labs","companyEmailID":"lab@example.org","currentQualification":"IQ",
        "isOffLine":false,"designQualificationStatus":{"id":90,"status":4,"stepNo":6,"isSavedDraft":false,
        "qualificationReviewedBy":"Ada","qualificationName":"DQ","qualificationReviewedDate":"2024-03-05T11:59:00"}})";
    const std::string startOff = logBookJson(2).dump();
    Json list = Json::array();
    for (int i = 0; i < rows; ++i)
        list.push_back({{"companyName", "Example Labs"}, {"logBookID", 4711 + i},
                        {"logBookNumber", "LB-2024-" + std::to_string(i)}, {"logBookVersion", "1"},
                        {"manufacturer", "Kestrel"}, {"equipmentType", "Analytical balance"}, {"executedBy", "Eve"},
                        {"executedDate", "2024-03-05T11:59:00"}, {"createdBy", "Eve"},
                        {"createdOn", "2024-03-04T08:15:00"}, {"logBookStatus", "In-Progress"},
                        {"isMaintenanceReminderAvailable", i % 7 == 0}, {"language", "de"},
                        {"qualificationStatus", status}, {"logBookStartOff", startOff},
                        {"isSampleLogBook", i == 0}});
    return {{"version", "1.0"}, {"responseCode", 20000}, {"error", Json::object()},
            {"data", {{"filteredList", list}, {"totalRecords", 1234}}}};
}

// Text in, record, text out: what a repository and a local store do per answer.
template <class R>
void runRoundTrip(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        const R record = R::fromJson(json::parse(std::string_view(text)));
        std::string out = record.toJson().dump();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// The baseline: the same text parsed and written by nlohmann-json alone.
void runRawRoundTrip(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        const Json value = Json::parse(text);
        std::string out = value.dump();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_LogBookDetails(benchmark::State &state)
{
    runRoundTrip<LogBookDetails>(state, logBookJson(int(state.range(0))).dump());
}
BENCHMARK(BM_LogBookDetails)->Arg(50);

void BM_LogBookDetails_Raw(benchmark::State &state)
{
    runRawRoundTrip(state, logBookJson(int(state.range(0))).dump());
}
BENCHMARK(BM_LogBookDetails_Raw)->Arg(50);

// What the program does with a page the server sent: the text read into the
// page's record, then the cells the dashboard's grid shows read from each row
// (its columns, the reminder and sample flags), as the grid reads them.
const char *const shownKeys[] = {"language",     "logBookNumber", "manufacturer", "equipmentType",
                                 "companyName",  "executedBy",    "executedDate", "logBookStatus",
                                 "isMaintenanceReminderAvailable", "isSampleLogBook"};

void BM_DashboardPage(benchmark::State &state)
{
    const std::string text = dashboardPageJson(int(state.range(0))).dump();
    QStringList keys;
    for (const char *key : shownKeys)
        keys << QString::fromLatin1(key);
    for (auto _ : state) {
        const DashboardView page = DashboardView::fromJson(json::parse(std::string_view(text)));
        for (const FilteredList &row : *page.data->filteredList)
            for (const QString &key : keys) {
                Json cell = row.get(key);
                benchmark::DoNotOptimize(cell);
            }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DashboardPage)->Arg(100);

// The baseline: the text parsed by nlohmann-json alone and the same values
// copied out of each row.
void BM_DashboardPage_Raw(benchmark::State &state)
{
    const std::string text = dashboardPageJson(int(state.range(0))).dump();
    for (auto _ : state) {
        const Json page = Json::parse(text);
        for (const Json &row : page["data"]["filteredList"])
            for (const char *key : shownKeys) {
                Json cell = row.at(key);
                benchmark::DoNotOptimize(cell);
            }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DashboardPage_Raw)->Arg(100);

// A page read into its record and written again: each row's embedded
// records are decoded, as toJson writes them as objects. No path of the
// program writes a page: it is kept to follow the records' conversion.
void BM_DashboardPageRoundTrip(benchmark::State &state)
{
    runRoundTrip<DashboardView>(state, dashboardPageJson(int(state.range(0))).dump());
}
BENCHMARK(BM_DashboardPageRoundTrip)->Arg(100);

// Its floor: the same text parsed by nlohmann-json, each row's embedded
// texts parsed and put in their place as objects (what the record writes),
// and the page dumped.
void BM_DashboardPageRoundTrip_Raw(benchmark::State &state)
{
    const std::string text = dashboardPageJson(int(state.range(0))).dump();
    for (auto _ : state) {
        Json page = Json::parse(text);
        for (Json &row : page["data"]["filteredList"])
            for (const char *key : {"qualificationStatus", "logBookStartOff"}) {
                Json &embedded = row[key];
                embedded = Json::parse(embedded.get_ref<const std::string &>());
            }
        std::string out = page.dump();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DashboardPageRoundTrip_Raw)->Arg(100);

} // namespace

BENCHMARK_MAIN();
