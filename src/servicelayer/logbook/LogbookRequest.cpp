/*
 * Turns the creation form's values into the JSON create request, and the server's answer to it
 * into a NewLogbook. createRequest derives the device classification and the accessory text from
 * the form; createdLogbook later takes that same request back, adds the identifier and number from
 * the answer and parses the result into the record kept for offline use. The functions hold no
 * state and do no input or output, so the caller has to carry the request from the first step to
 * the second.
 */
#include "LogbookRequest.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "domain/model/common/RecordErrors.h"

namespace {

QString yesNo(bool value)
{
    return QString::fromLatin1(value ? LogbookRequest::yes : LogbookRequest::no);
}

// An empty screen date is sent as the fixed emptyServerDate text, so the key is present in the
// request even when the user left the date open.
QString serverDate(const QString &screenDate)
{
    return screenDate.isEmpty() ? QString::fromLatin1(DateTimeHelper::emptyServerDate)
                                : DateTimeHelper::toLongDateTimeForServer(screenDate);
}

bool isBlank(const std::optional<QString> &value)
{
    return !value || value->isEmpty();
}

// The answer's "id": a text, or a whole number that some servers send.
QString identifierText(const Json &data)
{
    // The null default makes a missing "id" end in the throw below, together with fractions,
    // booleans and objects. The data must already be known to be an object, because value() throws
    // on other JSON types.
    const Json id = data.value("id", Json());
    if (id.is_string())
        return QString::fromStdString(id.get<std::string>());
    if (id.is_number_integer())
        return QString::number(id.get<qint64>());
    throw JsonTypeError("the new logbook's \"id\" is not a text: " + id.dump());
}

} // namespace

// The scale text and the three Yes/No flags are derived separately. Two ranges with multi-interval
// give "Multi-range balance;Multi-Interval balance" and the flags No, Yes, Yes. No ranges with
// multi-interval give an empty scale text, while multiIntervalDevice is still "Yes".
DeviceClassification LogbookRequest::classify(int rangeCount, bool isMultiInterval)
{
    DeviceClassification c;
    if (rangeCount == 1)
        c.scaleType = QStringLiteral("Single-range balance");
    else if (rangeCount >= 2)
        c.scaleType = QStringLiteral("Multi-range balance");
    // The suffix needs a range type in front of it; without this check, zero ranges would give a
    // text that begins with the semicolon.
    if (rangeCount >= 1 && isMultiInterval)
        c.scaleType += QStringLiteral(";Multi-Interval balance");
    c.singleRangeDevice = yesNo(rangeCount == 1);
    c.multiRangeDevice = yesNo(rangeCount >= 2);
    c.multiIntervalDevice = yesNo(isMultiInterval);
    return c;
}

Json LogbookRequest::createRequest(const LogbookFormValues &form)
{
    const DeviceClassification device = classify(int(form.ranges.size()), form.isMultiInterval);
    Json ranges = Json::array();
    for (const Range &range : form.ranges)
        ranges.push_back(range.toJson());
    Json request = Json::object();
    request["serialNumber"] = form.serialNumber;
    request["inventoryNumber"] = form.inventoryNumber;
    request["companyName"] = form.companyName;
    request["companyEmailId"] = form.companyEmailId;
    request["forerunnerNo"] = form.forerunnerNo;
    request["subsequentNo"] = form.subsequentNo;
    request["operatingInstructionsManagedby"] = form.operatingInstructionsManagedby;
    request["dateofInstallation"] = serverDate(form.dateofInstallation);
    request["dateofPuttingOOS"] = serverDate(form.dateofPuttingOOS);
    request["serviceContract"] = form.serviceContract;
    request["manufacturer"] = form.manufacturer;
    request["manufacturerID"] = form.manufacturerID;
    request["uploadServiceContract"] = form.uploadServiceContract;
    request["serviceCaseTelephone"] = form.serviceCaseTelephone;
    request["ranges"] = std::move(ranges);
    request["language"] = form.language;
    request["equipmentType"] = form.equipmentType;
    request["model"] = form.model;
    request["scaleType"] = device.scaleType;
    request["verified"] = yesNo(form.verified);
    request["connectedAccessories"] = joinAccessories(form.accessories);
    request["singleRangeDevice"] = device.singleRangeDevice;
    request["multiRangeDevice"] = device.multiRangeDevice;
    request["multiIntervalDevice"] = device.multiIntervalDevice;
    request["userID"] = form.userID;
    return request;
}

// An accessory without a name still takes its place as an empty piece: "a", no name and "b" become
// "a;;b", which splitAccessories turns back into three entries, the middle one with an empty name.
// A single unnamed accessory gives the empty text and therefore comes back as no accessory at all.
QString LogbookRequest::joinAccessories(const std::vector<Accessories> &accessories)
{
    QStringList names;
    for (const Accessories &accessory : accessories)
        names << accessory.accessoryName.value_or(QString());
    return names.join(accessorySeparator);
}

std::vector<Accessories> LogbookRequest::splitAccessories(const QString &joined)
{
    std::vector<Accessories> list;
    // Splitting an empty text would give one empty piece, so the empty list is returned before
    // that.
    if (joined.isEmpty())
        return list;
    for (const QString &name : joined.split(accessorySeparator)) {
        Accessories accessory;
        accessory.accessoryName = name;
        list.push_back(std::move(accessory));
    }
    return list;
}

void LogbookRequest::fillEmptyRangeValues(std::vector<Range> &ranges, const QString &notApplicable)
{
    for (Range &range : ranges) {
        if (isBlank(range.verificationValue))
            range.verificationValue = notApplicable;
        if (isBlank(range.minWeight))
            range.minWeight = notApplicable;
    }
}

std::optional<NewLogbook> LogbookRequest::createdLogbook(const TulvoResponse &answer, const Json &request,
                                                         qint64 localAttachmentId, const QString &contractFileName,
                                                         const QString &officerName)
{
    const Json &data = answer.data;
    // Has to come before the object check: an empty string is no object either, and would
    // otherwise throw where the caller expects nothing.
    if (data.is_null() || (data.is_string() && data.get_ref<const std::string &>().empty()))
        return std::nullopt;
    if (!data.is_object())
        throw JsonTypeError("the create answer's data is not an object: " + data.dump());
    const Json number = data.value("logBookNumber", Json());
    if (!number.is_string())
        throw JsonTypeError("the new logbook's \"logBookNumber\" is not a text: " + number.dump());

    NewLogbook created;
    created.id = identifierText(data);
    created.number = QString::fromStdString(number.get<std::string>());
    created.localAttachmentId = localAttachmentId;

    // A copy, so the caller's request stays as it was sent.
    Json map = request;
    bool isNumber = false;
    const qint64 id = created.id.toLongLong(&isNumber);
    // The record gets a logBookID here only when the identifier is a whole number: "42" is entered
    // as 42, while a text such as "a42" leaves the key out and remains available in created.id
    // alone.
    if (isNumber)
        map["logBookID"] = id;
    map["logBookNumber"] = created.number;
    created.record = LogBookDetails::fromJson(map);
    // Set after fromJson, because the request carries the server attachment under the same name
    // and parsing would put that value back.
    created.record.uploadServiceContract = localAttachmentId;
    if (!contractFileName.isEmpty())
        created.record.serviceContractFileName = contractFileName;
    created.record.qualificationOfficer = officerName;
    return created;
}

QString LogbookRequest::officerName(const std::optional<QString> &firstName, const std::optional<QString> &lastName)
{
    return PersonName::fullName(firstName, lastName);
}
