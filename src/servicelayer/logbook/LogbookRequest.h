#pragma once

// What the logbook creation form sends and keeps, without widgets: the create
// request with its device classification, the accessory list's text form, the
// ranges' empty values at saving, and the new logbook's record built from the
// server's answer.

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/dashboard/Accessories.h"
#include "domain/model/dashboard/LogBookDetails.h"
#include "domain/model/dashboard/Range.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The form's values at saving, as the fields hold them (dates in screen form).
struct LogbookFormValues {
    QString serialNumber;
    QString inventoryNumber;
    QString companyName;
    QString companyEmailId;
    QString forerunnerNo;
    QString subsequentNo;
    QString operatingInstructionsManagedby;
    QString dateofInstallation;  // "dd-MM-yyyy"
    QString dateofPuttingOOS;    // "dd-MM-yyyy" or empty
    QString serviceContract;
    QString manufacturer;
    qint64 manufacturerID = 0;
    qint64 uploadServiceContract = 0;  // the contract's server attachment, 0 when none
    QString serviceCaseTelephone;
    std::vector<Range> ranges;
    QString language = QStringLiteral("en");
    QString equipmentType;
    QString model;
    bool verified = false;
    bool isMultiInterval = false;
    std::vector<Accessories> accessories;
    QString userID;
};

// How the ranges classify the device.
struct DeviceClassification {
    QString scaleType;
    QString singleRangeDevice;
    QString multiRangeDevice;
    QString multiIntervalDevice;
};

// A logbook the server has just created.
struct NewLogbook {
    QString id;      // as the server answered
    QString number;
    // What the offline road stores: the request with identifier and number,
    // the contract's local copy in place of the server attachment, its file
    // name and the qualification officer.
    LogBookDetails record;
    qint64 localAttachmentId = 0;
};

class LogbookRequest {
public:
    static constexpr int maxRanges = 3;
    static constexpr const char *yes = "Yes";
    static constexpr const char *no = "No";
    // Accessory names travel joined by this character.
    static constexpr QChar accessorySeparator = QLatin1Char(';');

    static DeviceClassification classify(int rangeCount, bool isMultiInterval);

    // The create request: 25 keys in the server's order.
    static Json createRequest(const LogbookFormValues &form);

    static QString joinAccessories(const std::vector<Accessories> &accessories);
    // Every piece of the text, an empty one too; the empty text gives none.
    static std::vector<Accessories> splitAccessories(const QString &joined);
    // An accessory name must not hold the separator: it would come back as two.
    static bool isAccessoryNameAllowed(const QString &name) { return !name.contains(accessorySeparator); }

    // A range's empty or absent verification and minimum values become the
    // given "not applicable" text, in place.
    static void fillEmptyRangeValues(std::vector<Range> &ranges, const QString &notApplicable);

    // The logbook an answer of the create request names, or nothing when the
    // answer carries no data. Throws JsonTypeError when the data are not an
    // object with a textual (or whole-number) "id" and a textual "logBookNumber".
    static std::optional<NewLogbook> createdLogbook(const TulvoResponse &answer, const Json &request,
                                                    qint64 localAttachmentId, const QString &contractFileName,
                                                    const QString &officerName);

    // "First Last" from the stored names (PersonName::fullName).
    static QString officerName(const std::optional<QString> &firstName, const std::optional<QString> &lastName);

    // Whether a stored logbook is a verified device; the creation form stores
    // the language-independent "Yes".
    static bool isVerified(const LogBookDetails &logBook) { return logBook.verified.value_or(QString()) == QLatin1String(yes); }
};
