#pragma once

#include "Errorlog.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// The rules of a form's date field; written with designated initialisers, for example
// CommonHelper::dateValidation(text, {.isFutureDate = true}).
struct DateValidationRules {
    QString isDependentDate;    // screen-form date the entered date must not precede
    bool isFutureDate = false;  // today or later instead of today or earlier
    int specifiTimpePeriod = 0; // years: today up to the same day that many years ahead
};

// The focus rule of the two-field entry dialogs, which edit one row of a list
// whose first rows are defaults with a fixed (read-only) first field: whether
// the field at fieldPosition (0 the first, 1 the second) takes the focus when
// the dialog opens. A new entry focuses the first field; editing a default row
// (index up to lastDefaultIndex; no index counts as 0) the second, a later row
// the first.
bool getAutofocusStatus(std::optional<int> index, int lastDefaultIndex, bool isNewEntry, int fieldPosition);

// Small services shared by screens and stores; static functions only. The
// loader and messages belong to the user interface (see LoaderHook and
// Errorlog::UserInterface); these helpers need no widgets.
class CommonHelper {
public:
    using DateRules = DateValidationRules;

    // The check of a form's date field: the empty text when the date is valid, else the translated message
    // of the failed rule; nothing when the check itself failed.
    static std::optional<QString> dateValidation(const QString &date, const DateRules &rules = {});

    // One check: can the configured server ("baseurl") be reached now? Its
    // outcome becomes the program's internet state (InternetReachability),
    // which the internet indicator shows.
    static QCoro::Task<bool> internetChecker();

    // The machine's public IP address from the lookup service configured as
    // "ipaddressurl" (plain-text answer). An answer that is not an IP address
    // counts as a failed lookup; one longer than 1 KiB is stopped while it
    // arrives (NetworkException). Throws on failure.
    static QCoro::Task<QString> getIPAddress();

    // Base64 (standard, padded) of the part after the last "," (data addresses
    // decode like bare Base64). nullopt stays nullopt; malformed text throws
    // FormatException. (The image form, and scrolling to a failing field, need
    // widgets: CommonHelperUi in the user interface.)
    static std::optional<QByteArray> convertStringToBytes(const std::optional<QString> &text);
    static std::optional<QString> convertImageToBytes(const std::optional<QByteArray> &imageBytes);

    // Hands a file path or an address to the desktop, which opens it with the
    // associated program; the path travels as one argument, never through a
    // shell. navigateURL does not wait for the program; openFileFromWindows
    // answers whether a program took the target.
    static void navigateURL(const QString &pathOrAddress);
    static QCoro::Task<bool> openFileFromWindows(QString pathOrAddress);
    // Opens a file the program has just saved (a report, help document or
    // export). When no program takes it, the user is told where the file was
    // saved (see setSavedFileNotice), since nothing else would show it exists.
    // Answers whether a program took it; never throws.
    static QCoro::Task<bool> openSavedFile(QString path, QObject *context);

    // Replaces the desktop's opener: it gets the absolute path or the address
    // and answers whether a program took it. The UI may install the platform's
    // opener; tests install a recorder. An empty function restores the desktop.
    static void setOpener(std::function<bool(const QString &)> opener);
    // How the user is told that a saved file found no program: the screen that
    // asked (nullptr when it is gone) and the file's absolute path. Installed
    // by the UI library; until then nothing is shown.
    using SavedFileNotice = std::function<void(QObject *context, const QString &absolutePath)>;
    static void setSavedFileNotice(SavedFileNotice notice);

    // The desktop's opener at work: runs program with arguments and answers
    // whether it succeeded (exit code 0). One still running after grace has
    // handed the file to a program that keeps it open (an opener may run the
    // viewer itself): that counts as taken, and it is left to run. The UI is
    // never blocked; the program's output is discarded.
    static QCoro::Task<bool> runOpener(QString program, QStringList arguments, std::chrono::milliseconds grace);

    // "IQ_DA_<n>_<year>" (or "OQ_DA_...") for a new deviation, n = count + 1.
    template <class Row>
    static QString getDeviationNumber(const std::optional<std::vector<Row>> &deviations, bool isIQ)
    {
        if (!deviations) {
            Errorlog::capture(QStringLiteral("CommonHelper"), QStringLiteral("getDeviationNumber"),
                              QStringLiteral("commonhelper"), QStringLiteral("the list of deviations is absent"),
                              QString());
            return {};
        }
        return deviationNumber(int(deviations->size()) + 1, isIQ);
    }
    template <class Row>
    static QString getDeviationNumber(const std::vector<Row> &deviations, bool isIQ)
    {
        return deviationNumber(int(deviations.size()) + 1, isIQ);
    }

    // Renumbers every deviation in list order (1, 2, ...) with the current year.
    template <class Row>
    static std::vector<Row> &resetDeviationNumber(std::vector<Row> &deviations, bool isIQ)
    {
        int number = 0;
        for (Row &row : deviations)
            row.deviationNo = deviationNumber(++number, isIQ);
        return deviations;
    }

    static QString deviationNumber(int runningNumber, bool isIQ);

    // The interface language code stored under "language" ("0" when never
    // stored). Throws when the stored value is empty.
    static QCoro::Task<QString> getCurrentLanguage();

    // Copies the topic's help document ("logbook", "iq", "iqstep7", "oq") in the
    // current language into the documents folder and opens it (openSavedFile:
    // when no program takes it, the screen of context tells where it was
    // saved). Failures to copy are logged, never shown or raised.
    static QCoro::Task<> openHelpInfo(QString topic, QObject *context = nullptr);

    // The bytes of an asset below "assets/helpinfo/". Throws when it is missing.
    static QCoro::Task<QByteArray> readFileDataFromAsset(QString path);

    // The asset path and the saved file name of a topic's help document.
    // Throws std::invalid_argument for an unknown topic or language.
    static std::pair<QString, QString> helpDocument(const QString &topic, const QString &language);

    // The folder help documents are copied to (the user's documents folder);
    // tests point it elsewhere.
    static QString documentsFolder();
    static void setDocumentsFolderOverride(const QString &folder);
};
