#pragma once

#include <QByteArray>
#include <QDialog>
#include <functional>

class QBuffer;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedWidget;
class TulvoButton;
class TulvoIconButton;

// Shows a PDF document (every page, scrollable, at most 750 pixels wide, 900
// in a wide window) with one confirmation below it: the tick "I have read
// it" and Okay. No printing or sharing.
//
// Parameters:
// - document: the complete PDF file.
// - isRead: the tick's starting state (a document confirmed before opens
//   ticked).
// - onRead: told true when the user confirms: Okay with the tick set.
// - isReadOnly: view only; the tick shows ticked and does not react, Okay
//   only closes.
//
// Okay without the tick turns tick and statement red and keeps the dialog
// open; ticking removes the red. A document that cannot be read shows a
// message in place of the pages and cannot be confirmed. Closing in any
// other way reports nothing. The dialog deletes itself when it closes:
// create it with new, then open() it (or use showModal).
class TulvoPDFViewer : public QDialog {
    Q_OBJECT
public:
    struct Params {
        QByteArray document;
        bool isRead = false;
        std::function<void(bool)> onRead;
        bool isReadOnly = false;
    };

    explicit TulvoPDFViewer(Params params, QWidget *parent = nullptr);
    ~TulvoPDFViewer() override;

    static TulvoPDFViewer *showModal(QWidget *parent, Params params);

    QPdfView *view() const { return _view; }
    QPdfDocument *pdfDocument() const { return _document; }
    // The message shown when the document cannot be read (hidden otherwise).
    QLabel *documentError() const { return _documentError; }
    TulvoIconButton *tickIcon() const { return _tick; }
    QLabel *statement() const { return _statement; }
    TulvoButton *okayButton() const { return _okay; }

    bool isTicked() const { return _ticked; }
    bool hasError() const { return _error; }
    // The document was read and its pages are shown.
    bool isDocumentShown() const;

    void toggleTick();
    void okay();

private:
    void documentStatusChanged();
    void refresh();
    bool canConfirm() const;

    Params _params;
    bool _ticked;
    bool _error = false;
    QBuffer *_buffer = nullptr;
    QPdfDocument *_document = nullptr;
    QStackedWidget *_pages = nullptr;
    QPdfView *_view = nullptr;
    QLabel *_documentError = nullptr;
    TulvoIconButton *_tick = nullptr;
    QLabel *_statement = nullptr;
    TulvoButton *_okay = nullptr;
};
