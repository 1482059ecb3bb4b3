/*
 * Builds and sends the body of a design qualification. Loading fills the request, the language and
 * the skipped flag, which steer the later steps, so it must come first. A full record then gets
 * its document and edit history; a skipped one goes out without either, with an empty edit list.
 */
#include "servicelayer/sync/DQSync.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

namespace {

// The lists of further entries that the server takes as plain texts:
// step object, list, the entry's key.
struct TextList {
    const char *step;
    const char *list;
    const char *entryKey;
};

// The keys must match the stored spelling exactly: an object entry without the named key becomes
// null in the list.
constexpr TextList textLists[] = {
    {"designQualificationStep2", "interfaces", "interface"},
    {"designQualificationStep2", "dqOtherWeights", "adjustment"},
    {"designQualificationStep2", "dqOtherFeatures", "technical"},
    {"designQualificationStep2", "dqOtherApplications", "application"},
    {"designQualificationStep3", "dqOtherDocuments", "dqotherDocuments"},
    {"designQualificationStep4", "dqOtherServices", "dqotherServices"},
};

// Changes the record in place: under "interfaces", [{"interface": "USB"}, "LAN"] becomes ["USB",
// "LAN"]. Missing steps and missing or empty lists are left as they are.
void reduceToTexts(Json &record)
{
    for (const TextList &entry : textLists) {
        const auto step = record.find(entry.step);
        if (step == record.end() || !step->is_object())
            continue;
        const auto list = step->find(entry.list);
        if (list == step->end() || !list->is_array() || list->empty())
            continue;
        Json texts = Json::array();
        for (const Json &item : *list)
            texts.push_back(item.is_object() ? item.value(entry.entryKey, Json()) : item);
        *list = std::move(texts);
    }
}

} // namespace

QCoro::Task<bool> DQSync::callDQAPI(QString logBookID, RequestKey key)
{
    m_attachments.clear();
    co_await getDQDetails(logBookID);
    // A local list, because the member keeps the edits of an earlier full record, which a skipped
    // one uploaded through the same object must not send.
    Json editedFields = Json::array();
    if (!m_isSkipped) {
        co_await uploadAttacment();
        m_dqEditedFields = co_await EditDataManager::syncEditedValue(logBookID, qualificationtype::id(type), m_language);
        editedFields = m_dqEditedFields;
    }
    m_dqSyncRequest["dqEditedFields"] = std::move(editedFields);
    const TulvoResponse answer = co_await m_repository.syncDQ(m_dqSyncRequest, std::move(key));
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> DQSync::getDQDetails(QString logBookID)
{
    Json record = co_await syncsupport::loadStoredRecord(type, logBookID);
    // A DQ skipped on its start page has no step records and no edits.
    const auto status = record.find("designQualificationStatus");
    // Only a status that is present and equal to 0 counts as skipped; a missing one means a full
    // record.
    m_isSkipped = status != record.end() && *status == Json(0);
    if (!m_isSkipped) {
        // Restored before the lists are reduced, while their entries still have the stored shape.
        record = co_await EditDataManager::restoreInitialFieldValues(std::move(record), logBookID,
                                                                     qualificationtype::id(type));
        reduceToTexts(record);
    }
    // Must be read before the record is moved away on the next line.
    m_language = syncsupport::recordLanguage(record);
    m_dqSyncRequest = std::move(record);
}

QCoro::Task<> DQSync::uploadAttacment()
{
    co_await m_attachments.attachOne(m_dqSyncRequest, QStringLiteral("designQualificationStep1"),
                                     QStringLiteral("serviceDocumentID"), QStringLiteral("serviceDocument"));
}
