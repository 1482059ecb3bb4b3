#pragma once

#include "presentation/form-controls/TulvoTextBox.h"

class QPushButton;

// The dashboard's search field: a text box with a clear icon and a square
// search button (blue while there is a search text, grey otherwise).
class TulvoSearchBox : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        QString initialText;
        TextCallback onSubmitted;  // Enter
        TextCallback onSearch;     // the button and the clear icon
        bool autofocus = false;
    };

    explicit TulvoSearchBox(Params params, QWidget *parent = nullptr);

    const QString &searchText() const { return _searchText; }
    TextBox *textBox() const { return _box; }
    QPushButton *searchButton() const { return _button; }

    // Runs the search with the current text; where the box sits in a dialog
    // (narrow windows) the dialog closes.
    void onSearchTextClick();

private:
    void updateLook();

    Params _params;
    QString _searchText;
    TextBox *_box = nullptr;
    QPushButton *_button = nullptr;
};
