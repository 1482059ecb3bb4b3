/*
 * Builds the JSON record of one step of a demo installation qualification from the DemoIQ it is
 * given, without clock or random numbers. demoIQStep is the way in: step 11 has a record of its
 * own shape, while the other steps start from head, get their fields from one step function and
 * receive the language last. Steps 5 and 6 can also put generated PDFs into the attachment store,
 * so building them twice leaves a second copy under a new identifier. Steps 8, 9 and 10 tell one
 * story about the deviations because they share the small helpers for count, number and outcome; a
 * change to a helper reaches all three.
 */
#include "StandinDemoSteps.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace demosteps {

// The screens store an answer as the option's text in the language in use;
// a demo IQ answers in its logbook's language.
struct OptionTexts {
    const char *key;
    // The order must match the codes list in option(), which uses the position of the language
    // there as the index here.
    const char *texts[5];  // en, de, fr, it, es
};

const OptionTexts optionTable[] = {
    {"LBLYes", {"Yes", "Ja", "Oui", "Sì", "Sí"}},
    {"LBLNo", {"No", "Nein", "Non", "No", "No"}},
    {"LBLNA", {"N/A", "k. A.", "N/A", "N/D", "N/D"}},
    {"LBLWithreservations", {"With reservations", "Mit Vorbehalt", "Avec réserves", "Con riserva", "Con reservas"}},
    {"LBLVerystable", {"Very stable", "Sehr stabil", "Très stable", "Molto stabile", "Muy estable"}},
    {"LBLStable", {"Stable", "Stabil", "Stable", "Stabile", "Estable"}},
    {"iq.LBLNormal", {"Normal", "Normal", "Normal", "Normale", "Normal"}},
    {"iq.LBLMinor", {"Minor", "Geringfügig", "Mineur", "Lieve", "Leve"}},
    {"iq.LBLMajor", {"Major", "Schwerwiegend", "Majeur", "Grave", "Grave"}},
    {"LBLQualificationofficer",
     {"Qualification officer", "Qualifizierungsbeauftragter", "Responsable de la qualification",
      "Responsabile della qualifica", "Responsable de la cualificación"}},
    {"LBLCustomer", {"Customer", "Kunde", "Client", "Cliente", "Cliente"}},
    {"iq.LBLWithoutcrucialdeviation",
     {"All tests performed successfully without crucial deviations and forms filled in.",
      "Alle Prüfungen ohne entscheidende Abweichungen erfolgreich durchgeführt und Formulare ausgefüllt.",
      "Tous les tests ont été réalisés avec succès sans écart critique et les formulaires ont été remplis.",
      "Tutte le prove sono state eseguite con successo senza deviazioni critiche e i moduli sono stati compilati.",
      "Todas las pruebas se realizaron correctamente sin desviaciones críticas y los formularios se cumplimentaron."}},
    {"iq.LBLCrucialdeviationeliminated",
     {"All tests performed successfully crucial deviations eliminated and forms filled in.",
      "Alle Prüfungen erfolgreich durchgeführt, entscheidende Abweichungen beseitigt und Formulare ausgefüllt.",
      "Tous les tests ont été réalisés avec succès, les écarts critiques ont été éliminés et les formulaires ont "
      "été remplis.",
      "Tutte le prove sono state eseguite con successo, le deviazioni critiche sono state eliminate e i moduli sono "
      "stati compilati.",
      "Todas las pruebas se realizaron correctamente, las desviaciones críticas se eliminaron y los formularios se "
      "cumplimentaron."}},
};

// Scans the table for the key and returns the text of the IQ's language. A key that the table
// lacks comes back unchanged, so a mistyped key shows up as an answer in the record.
std::string option(const DemoIQ &iq, const char *key)
{
    static const QStringList codes{"en", "de", "fr", "it", "es"};
    // indexOf gives -1 for an unknown language, which max raises to 0, the English column; without
    // it the index would lie before the array.
    const int language = std::max(0, int(codes.indexOf(iq.language)));
    for (const OptionTexts &entry : optionTable)
        if (qstrcmp(entry.key, key) == 0)
            return entry.texts[language];
    return key;
}

// The JSON strings hold UTF-8, which is what toStdString makes of the UTF-16 text.
std::string text(const QString &value)
{
    return value.toStdString();
}

// Carries neither a zone nor milliseconds, for example "2024-05-03T11:59:00". An invalid moment
// gives an empty string.
std::string serverDate(const QDateTime &moment)
{
    return text(moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

// A date field of the screens: the day at 11:59:00.
std::string serverDay(const QDate &day)
{
    return serverDate(QDateTime(day, QTime(11, 59)));
}

QString fullName(const QString &first, const QString &last)
{
    // Both names go in with one call, so a "%1" inside a name stays as it is; trimming removes the
    // space left over when either name is empty.
    return QStringLiteral("%1 %2").arg(first, last).trimmed();
}

// The model's short code, "AX" of the serial number "AX-24000".
QString modelCode(const DemoIQ &iq)
{
    // A serial number without a hyphen comes back whole.
    return iq.serialNumber.section(QLatin1Char('-'), 0, 0);
}

// A remark: a work-order reference or, for some, the "not applicable" option.
std::string remark(const DemoIQ &iq, int step)
{
    // The step shifts the pattern, so one IQ mixes both kinds: n = 1 gives the option in step 2 (1
    // + 2 = 3) and "WO-24037-03" in step 3.
    if ((iq.n + step) % 3 == 0)
        return option(iq, "LBLNA");
    return text(QStringLiteral("WO-%1-%2").arg(24000 + iq.n * 37).arg(step, 2, 10, QLatin1Char('0')));
}

// ---- generated files --------------------------------------------------------

quint32 pngCrc(const QByteArray &bytes)
{
    // The CRC-32 that PNG asks for, computed bit by bit: the register starts with all bits set and
    // is inverted at the end.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps a byte above 0x7F from being sign-extended, which would flip the upper 24
        // bits of the register as well.
        crc ^= quint8(byte);
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its integers with the highest byte first, whatever the byte order of the machine: 160
// becomes 00 00 00 A0.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Writes length, type, data and checksum in the order PNG fixes. The type must have four
// characters, since exactly four are read from it.
void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    // The checksum covers type and data together, while the length counts the data alone; that is
    // why the two are joined here but measured apart.
    const QByteArray typed = QByteArray(type, 4) + data;
    png += bigEndian(quint32(data.size()));
    png += typed;
    png += bigEndian(pngCrc(typed));
}

// A hand-drawn-looking stroke in the pads' pen colour on a transparent
// background, as PNG in Base64: a different wave for every seed.
std::string signature(int seed)
{
    constexpr int width = 160;
    constexpr int height = 48;
    // Each row is one filter byte followed by four bytes per pixel, so 641 bytes, and 48 rows make
    // 30768. The zero fill does two jobs: filter type 0 for each row and fully transparent pixels.
    QByteArray pixels(height * (1 + width * 4), '\0');
    // Paints a 3 by 3 block around the point. Points outside the picture are skipped, as they
    // would land in a neighbouring row or outside the buffer.
    const auto plot = [&pixels](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx;
                const int py = y + dy;
                if (px < 0 || px >= width || py < 0 || py >= height)
                    continue;
                // The 1 steps over the row's filter byte: pixel (10, 2) starts at 2 * 641 + 1 + 40
                // = 1323.
                char *pixel = pixels.data() + py * (1 + width * 4) + 1 + px * 4;
                pixel[0] = char(0x23);
                pixel[1] = char(0x5D);
                pixel[2] = char(0xD9);
                pixel[3] = char(0xFF);
            }
    };
    // The callers pass n * 7 plus 0 or 1 for deviations, 3 for the officer and 5 for the reviewer,
    // so the remainder of 7 gives each role its own frequency, and n varies the phase and
    // amplitude. The three remainders together repeat after 7 * 11 * 6 = 462 seeds.
    const double frequency = 0.05 + (seed % 7) * 0.012;
    const double phase = (seed % 11) * 0.57;
    const double amplitude = 9 + seed % 6;
    // -1 means that no column has been drawn yet. It can't be mistaken for a real height, because
    // the curve stays within about 17 rows of the middle row 24.
    int lastY = -1;
    for (int x = 10; x < width - 10; ++x) {
        // The factor x / width lets the wave swell from left to right, and the last term tilts the
        // stroke by 0.04 rows per column. The double cast matters: an integer division would give
        // 0 in all columns.
        const int y = int(std::lround(height / 2.0 + amplitude * std::sin(x * frequency + phase) * (x / double(width))
                                      + (x - width / 2) * 0.04));
        // Fills the column from the previous height to the new one, so that steep parts don't
        // break into dots: after 20, a height of 24 draws rows 20 to 24. The first column draws
        // just its own height.
        for (int between = lastY < 0 ? y : std::min(lastY, y); between <= (lastY < 0 ? y : std::max(lastY, y));
             ++between)
            plot(x, between);
        lastY = y;
    }
    QByteArray header;
    header += bigEndian(width);
    header += bigEndian(height);
    // The length is passed because the literal contains zero bytes, at which a QByteArray made
    // from the bare pointer would end. With width and height this makes the 13 bytes of an IHDR.
    header += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", qCompress(pixels, 9).mid(4));  // the zlib stream without Qt's length prefix
    appendChunk(png, "IEND", QByteArray());
    return png.toBase64().toStdString();
}

// A one-page PDF that shows the document's title.
QByteArray pdfDocument(const QString &title)
{
    // Page coordinates start at the bottom left, so the text begins 72 points from the left and
    // 842 - 760 = 82 points below the top edge.
    const QByteArray page = "BT /F1 18 Tf 72 760 Td (" + title.toLatin1() + ") Tj ET";
    // An object's number is its position plus one, and references such as "4 0 R" rely on that.
    // Inserting or moving an entry means renumbering them. The stream's length is measured from
    // the finished page text.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(page.size()) + " >>\nstream\n" + page + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's first byte; the first
        // one is 9, the length of the header line.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count is one more than the objects, as entry 0 is the fixed head of the free list: five
    // objects give 6.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, including the blank before the line feed, because
    // readers find an entry by multiplying its number.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Keeps a PDF in the attachment store as an upload would; its identifier.
qint64 attachDocument(StandinStore &store, const QString &title)
{
    // The counter lives in the same object as the attachments, under "nextId" beside their decimal
    // keys. An area without a counter starts at 101.
    Json &area = store.area(QStringLiteral("attachments"));
    const qint64 id = area.value("nextId", qint64(101));
    area["nextId"] = id + 1;
    area[std::to_string(id)] = Json{{"id", id},
                                    {"title", text(title)},
                                    {"fileType", "application/pdf"},
                                    {"fileName", text(title + QStringLiteral(".pdf"))},
                                    {"fileContents", pdfDocument(title).toBase64().toStdString()},
                                    {"fileStatus", true}};
    return id;
}

// ---- the steps --------------------------------------------------------------

Json head(const DemoIQ &iq, bool savedForLater)
{
    // The fields that steps 1 to 10 share. The draft mark goes in here only; the step functions
    // fill in complete answers either way.
    return Json{{"isSavedForLater", savedForLater},
                {"logBookID", iq.logBookID},
                {"installationQualificationID", iq.iqID}};
}

// Picks the answers by remainders with different divisors, so that they vary independently of each
// other. With n = 3 the delivery bill is No and its number empty, while the equipment type is Yes
// and keeps type and serial number.
void visualCheck(const DemoIQ &iq, Json &step)
{
    const int n = iq.n;
    const std::string yes = option(iq, "LBLYes");
    // Writes the answer and also returns whether it was Yes, so that the fields depending on it
    // can be left empty otherwise.
    const auto answer = [&](const char *key, bool isYes, const char *otherwise) {
        step[key] = isYes ? yes : option(iq, otherwise);
        return isYes;
    };
    const bool delivery = answer("deliveryBill", n % 5 != 3, "LBLNo");
    step["deliveryNoteNumber"] =
        delivery ? text(QStringLiteral("DN-%1-%2").arg(iq.when.date().year()).arg(4000 + n * 13)) : "";
    const bool type = answer("iqEquipmentType", n % 7 != 6, "LBLNA");
    step["iqType"] = type ? text(iq.equipmentType) : "";
    step["iqEquipmentSerialnumber"] = type ? text(iq.serialNumber) : "";
    answer("supplyUnit", n % 4 != 1, "LBLNA");
    answer("weighingPlate", true, "LBLNo");
    // With n = 3, language "en" and a serial number starting with "AX-", the publication number
    // becomes "AX-OM-EN-04".
    const bool instructions = answer("operatingInstructions", n % 6 != 2, "LBLNo");
    step["publicationNumber"] = instructions ? text(QStringLiteral("%1-OM-%2-%3")
                                                        .arg(modelCode(iq), iq.language.toUpper())
                                                        .arg(1 + n % 4, 2, 10, QLatin1Char('0')))
                                             : "";
    answer("ceConfirmity", n % 8 != 7, "LBLNA");
}

// The room number repeats the floor: n = 5 gives building "B1", floor "1", room "1.25" and place
// "WS-06". The remark tests the same remainder as remark() does for step 2, so remark() is called
// there only when it yields a work order.
void placeOfInstallation(const DemoIQ &iq, Json &step)
{
    const int n = iq.n;
    const int floor = n % 4;
    step["installationBuilding"] = text(QStringLiteral("B%1").arg(1 + n % 5));
    step["installationFloor"] = text(QString::number(floor));
    step["installationRoom"] = text(QStringLiteral("%1.%2").arg(floor).arg(10 + (n * 3) % 20));
    step["installationPlace"] = text(QStringLiteral("WS-%1").arg(1 + n % 8, 2, 10, QLatin1Char('0')));
    step["installationAddress"] = text(iq.street);
    step["installationCountry"] = text(iq.country);
    step["installationPostalCode"] = text(iq.postalCode);
    step["installationCity"] = text(iq.city);
    step["heatRadiation"] = option(iq, n % 6 == 5 ? "LBLYes" : "LBLNo");
    step["windowFan"] = option(iq, "LBLNo");
    step["operatorInstructions"] = option(iq, n % 4 == 1 ? "LBLStable" : "LBLVerystable");
    step["temperatureInstallation"] = option(iq, "LBLYes");
    step["voltageInstallation"] = option(iq, "LBLYes");
    step["frequencyInstallation"] = option(iq, n % 5 == 4 ? "LBLNA" : "LBLYes");
    // The step keeps this literal for an empty remark in every language.
    step["installationRemarks"] = (n + 2) % 3 == 0 ? std::string("N/A") : remark(iq, 2);
}

void hardwareInstallation(const DemoIQ &iq, Json &step)
{
    const std::string yes = option(iq, "LBLYes");
    step["balanceInstallation"] = yes;
    step["cableConnected"] = yes;
    step["powerConnection"] = yes;
    // Nothing else in this step varies here; its remark is added by demoIQStep.
    step["peripheralsConnection"] = iq.n % 3 == 1 ? option(iq, "LBLNA") : yes;
    step["equipmentLevel"] = yes;
    step["warmUpTime"] = yes;
}

void equipmentSettings(const DemoIQ &iq, Json &step)
{
    // With n = 7 the settings are not applicable and the condition stays empty; with n = 3 they
    // are Yes and the condition is the stable one, as 3 is odd.
    const bool settings = iq.n % 5 != 2;
    step["equipmentSettings"] = option(iq, settings ? "LBLYes" : "LBLNA");
    // The condition is asked only while the settings answer is Yes.
    step["equipmentConditions"] = settings ? option(iq, iq.n % 2 ? "LBLStable" : "LBLVerystable") : "";
    step["parameterInterface"] = option(iq, iq.n % 3 == 0 ? "LBLNA" : "LBLYes");
}

void initialCleaning(StandinStore &store, const DemoIQ &iq, Json &step)
{
    const bool instructions = iq.n % 4 != 3;
    step["cleaningInstructions"] = option(iq, instructions ? "LBLYes" : "LBLNo");
    // Only nine numbers exist, so logbooks can share a document number, yet each gets an
    // attachment of its own.
    const QString number = QStringLiteral("SOP-CL-%1").arg(100 + iq.n % 9);
    step["cleaningDocumentNumber"] = instructions ? text(number) : "";
    step["cleaningDocumentName"] = instructions ? text(number + QStringLiteral(".pdf")) : "";
    // The PDF is made only for a Yes answer; otherwise 0 stands for no document. The name given
    // above equals the file name that attachDocument stores.
    step["cleaningDocumentID"] = instructions ? attachDocument(store, number) : qint64(0);
    step["placeOfStorage"] = instructions ? text(QStringLiteral("DMS/QA/%1").arg(number)) : "";
    step["cleaningPerformedby"] = text(fullName(iq.officerFirstName, iq.officerLastName));
    step["performedDate"] = serverDay(iq.when.date());
}

void workInstructions(StandinStore &store, const DemoIQ &iq, Json &step)
{
    Json rows = Json::array();
    // Zero to two rows: n = 5 with "AX" gives WI-AX-01 in revision 3.0 and WI-AX-02 in revision
    // 3.1, each with its own attachment.
    for (int row = 0; row < iq.n % 3; ++row) {
        const QString title = QStringLiteral("WI-%1-%2").arg(modelCode(iq)).arg(row + 1, 2, 10, QLatin1Char('0'));
        rows.push_back(Json{{"workInstructionsTitle", text(title)},
                            {"availabilityManner", option(iq, "LBLYes")},
                            {"documentNumber", attachDocument(store, title)},
                            {"revisionNumber", text(QStringLiteral("%1.%2").arg(1 + iq.n % 3).arg(row))},
                            {"documentName", text(title + QStringLiteral(".pdf"))},
                            {"isDefault", false}});
    }
    step["instructions"] = rows;
    // Rows exist only when n is no multiple of 3, and then remark() for step 6 gives a work order,
    // so the "not applicable" text appears exactly when the list is empty.
    step["workInstructionRemarks"] = rows.empty() ? option(iq, "LBLNA") : remark(iq, 6);
}

void riskAnalysis(const DemoIQ &iq, Json &step)
{
    step["manufacturer"] = text(iq.manufacturer);
    step["model"] = text(iq.equipmentType);
    // Dated the day before the IQ; addDays crosses month ends, so 1 March 2024 gives 29 February.
    step["analysisCreatedDate"] = serverDay(iq.when.date().addDays(-1));
    step["analysisByAuthor"] = text(fullName(iq.officerFirstName, iq.officerLastName));
}

// Some demo IQs found no deviation, some one or two.
int deviationCount(const DemoIQ &iq)
{
    return iq.n % 3;
}

// Counts from 1 within one IQ, so different IQs of the same year repeat these numbers;
// "IQ_DA_1_2024" is the first one in each.
QString deviationNumber(const DemoIQ &iq, int index)
{
    return QStringLiteral("IQ_DA_%1_%2").arg(index + 1).arg(iq.when.date().year());
}

// Uses the same figure as remark(), so an IQ's work orders and non-conformities belong together: n
// = 4 gives "NC-24148-1" beside "WO-24148-".
QString nonConformity(const DemoIQ &iq, int index)
{
    return QStringLiteral("NC-%1-%2").arg(24000 + iq.n * 37).arg(index + 1);
}

// For n = 5 the first deviation stays open (5 % 4 = 1) and the second is eliminated (6 % 4 = 2).
bool isEliminated(const DemoIQ &iq, int index)
{
    return (iq.n + index) % 4 != 1;
}

void deviations(const DemoIQ &iq, Json &step)
{
    Json rows = Json::array();
    for (int index = 0; index < deviationCount(iq); ++index)
        rows.push_back(Json{{"deviationNo", text(deviationNumber(iq, index))},
                            {"description", text(nonConformity(iq, index))},
                            {"deviationSignature", signature(iq.n * 7 + index)},
                            {"deviationPageNo", text(QStringLiteral("%1.%2").arg(3 + index).arg(1 + iq.n % 4))},
                            {"deviationID", qint64(index + 1)},
                            {"isDefault", false}});
    step["deviations"] = rows;
    step["deviationRemarks"] = rows.empty() ? option(iq, "LBLNA") : remark(iq, 8);
}

// Repeats the rows of step 8 with the same identifiers, numbers and order, and adds the judgement.
// With n = 5 the first row is Major, open and confirmed by the customer; the second is Minor and
// resolved by the qualification officer.
void assessment(const DemoIQ &iq, Json &step)
{
    static const char *const types[] = {"iq.LBLMinor", "iq.LBLNormal", "iq.LBLMajor"};
    Json rows = Json::array();
    for (int index = 0; index < deviationCount(iq); ++index) {
        const QString reference = nonConformity(iq, index);
        const bool eliminated = isEliminated(iq, index);
        rows.push_back(Json{{"deviationID", qint64(index + 1)},
                            {"deviationNo", text(deviationNumber(iq, index))},
                            {"description", text(reference)},
                            {"deviationType", option(iq, types[(iq.n + index) % 3])},
                            {"impactOfDeviation", text(QStringLiteral("RA-%1").arg(reference))},
                            {"assessmentOfDeviation", text(QStringLiteral("QA-%1").arg(reference))},
                            {"descriptionOfMeasureOfElimination", text(QStringLiteral("CAPA-%1").arg(reference))},
                            {"remarks", option(iq, "LBLNA")},
                            {"checkedByName", ""},
                            {"isDeviationEliminated", option(iq, eliminated ? "LBLYes" : "LBLNo")},
                            // Resolved by someone when eliminated, else confirmed by the customer.
                            {"isCustomerConfirmed", !eliminated},
                            {"resolvedBy", eliminated ? option(iq, (iq.n + index) % 2 ? "LBLCustomer"
                                                                                       : "LBLQualificationofficer")
                                                      : ""}});
    }
    step["deviations"] = rows;
}

// The designation arrives as finished text because one caller passes an option in the logbook's
// language and others a fixed title. The same seed must be used for the same person, or the
// signature would differ between steps.
Json signer(const DemoIQ &iq, const QString &first, const QString &last, const std::string &designation, int seed)
{
    return Json{{"reviewerFirstName", text(first)},
                {"reviewerLastName", text(last)},
                {"reviewerFullName", text(fullName(first, last))},
                {"reviewerCompanyName", text(iq.companyName)},
                {"reviewerDesignation", designation},
                {"reviewerIsAgreementSigned", true},
                {"reviewerSignature", signature(seed)},
                {"language", text(iq.language)},
                {"reviewedDate", serverDate(iq.when)}};
}

void finalReport(const DemoIQ &iq, Json &step)
{
    // Collects the numbers of the deviations left open; they decide between Yes and reservations
    // and become the details. For n = 5 that is the first one alone.
    QStringList open;
    for (int index = 0; index < deviationCount(iq); ++index)
        if (!isEliminated(iq, index))
            open << deviationNumber(iq, index);
    step["assessmentOfIQ"] =
        option(iq, deviationCount(iq) == 0 ? "iq.LBLWithoutcrucialdeviation" : "iq.LBLCrucialdeviationeliminated");
    // A deviation the customer accepted unresolved completes the IQ with reservations.
    step["qualificationCompleted"] = option(iq, open.isEmpty() ? "LBLYes" : "LBLWithreservations");
    step["reservationDetails"] = text(open.join(QStringLiteral(", ")));
    step["qualificationCreatedDate"] = serverDate(iq.when);
    step["reviewer"] = signer(iq, iq.reviewerFirstName, iq.reviewerLastName, "Quality manager", iq.n * 7 + 5);
    // Works on a copy of the IQ's executor, or on an empty object when there is none, and sets the
    // date to the day of the IQ.
    Json executor = iq.executor.is_object() ? iq.executor : Json::object();
    executor["executedDate"] = serverDate(iq.when);
    // A signature that is already text is kept, even an empty one. Otherwise one is drawn with the
    // officer's seed, so it matches the officer's in step 11. The contains test comes first
    // because reading a missing member with [] would add it.
    if (!executor.contains("executorSignature") || !executor["executorSignature"].is_string())
        executor["executorSignature"] = signature(iq.n * 7 + 3);
    step["executor"] = executor;
}

// Has its own member names, such as "qualificationID" and a lower-case "issavedforlater", and
// therefore doesn't use head. The seeds 3 and 5 are those of the final report, which gives both
// people the same signatures there.
Json signatureIdentification(const DemoIQ &iq)
{
    Json members = Json::array();
    members.push_back(signer(iq, iq.officerFirstName, iq.officerLastName, option(iq, "LBLQualificationofficer"),
                             iq.n * 7 + 3));
    members.push_back(signer(iq, iq.reviewerFirstName, iq.reviewerLastName, "Quality manager", iq.n * 7 + 5));
    for (Json &member : members)
        member["isDefault"] = true;
    return Json{{"logBookID", iq.logBookID},
                {"qualificationID", iq.iqID},
                {"issavedforlater", false},
                {"language", text(iq.language)},
                {"teamMembers", members}};
}

} // namespace demosteps

Json demoIQStep(StandinStore &store, const DemoIQ &iq, int stepNo, bool savedForLater)
{
    using namespace demosteps;
    // Leaves before head, so savedForLater has no effect on this step.
    if (stepNo == 11)
        return signatureIdentification(iq);
    Json step = head(iq, savedForLater);
    switch (stepNo) {
    case 1: visualCheck(iq, step); break;
    case 2: placeOfInstallation(iq, step); break;
    case 3: hardwareInstallation(iq, step); break;
    case 4: equipmentSettings(iq, step); break;
    case 5: initialCleaning(store, iq, step); break;
    case 6: workInstructions(store, iq, step); break;
    case 7: riskAnalysis(iq, step); break;
    case 8: deviations(iq, step); break;
    case 9: assessment(iq, step); break;
    case 10: finalReport(iq, step); break;
    // Any other number yields a record with just the shared fields and the language.
    default: break;
    }
    // These three steps differ only in the remark's key, found at stepNo - 3. Steps 2, 6 and 8
    // write their remarks themselves, since theirs depend on other conditions.
    if (stepNo == 3 || stepNo == 4 || stepNo == 5) {
        static const char *const remarkKeys[] = {"hardwareRemarks", "equipmentRemarks", "cleaningRemarks"};
        step[remarkKeys[stepNo - 3]] = remark(iq, stepNo);
    }
    step["language"] = text(iq.language);
    return step;
}
