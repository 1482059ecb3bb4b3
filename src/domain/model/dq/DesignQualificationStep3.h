#pragma once

#include "domain/model/dq/TextValueRow.h"

// A further document the user requires in DQ step 3. Its key is spelt with a
// lower-case "o", unlike the step's list key "dqOtherDocuments".
struct ServiceDocument : TextValueRow<ServiceDocument> {
    std::optional<QString> document;
    static constexpr const char *valueKey = "dqotherDocuments";
    static constexpr auto valueField = &ServiceDocument::document;
};

// DQ step 3: the documentation required with the balance. The lists read
// absent, null or "" as empty; a ";"-joined text (edit history) is split.
struct DesignQualificationStep3 : JsonRecord<DesignQualificationStep3> {
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> designQualificationID;
    std::optional<qint64> logBookID;
    std::optional<QStringList> dqDocuments;  // labels of the chosen check boxes
    std::optional<std::vector<ServiceDocument>> dqOtherDocuments;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};
