#pragma once

#include "domain/model/dq/TextValueRow.h"

// A further service the user requires in DQ step 4. Its key is spelt with a
// lower-case "o", unlike the step's list key "dqOtherServices".
struct ServicePerformance : TextValueRow<ServicePerformance> {
    std::optional<QString> dqotherServices;
    static constexpr const char *valueKey = "dqotherServices";
    static constexpr auto valueField = &ServicePerformance::dqotherServices;
};

// DQ step 4: the services required of the supplier. The lists read absent,
// null or "" as empty; a ";"-joined text (edit history) is split.
struct DesignQualificationStep4 : JsonRecord<DesignQualificationStep4> {
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> designQualificationID;
    std::optional<qint64> logBookID;
    std::optional<QStringList> dqServices;  // labels of the chosen check boxes
    std::optional<std::vector<ServicePerformance>> dqOtherServices;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};
