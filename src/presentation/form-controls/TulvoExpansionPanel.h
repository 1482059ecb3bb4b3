#pragma once

#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <functional>

class QVBoxLayout;
class TrLabel;
class TulvoIconButton;

// A titled block that opens and closes by a tap on its title row. Its content
// exists only while it is open: it is built when the panel opens and
// destroyed when it closes, so the fields of a closed panel take no part in
// their form's checks and saves. Whatever the content edits must therefore be
// kept by its owner as it changes.
//
//   auto *panel = new TulvoExpansionPanel({.title = TrText::plain(row.number),
//                                          .isExpanded = index == 0,
//                                          .buildContent = [=](QWidget *parent) { return buildRow(index, parent); }},
//                                         this);
class TulvoExpansionPanel : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        TrText title;
        bool isExpanded = false;
        // Builds the content as a child of parent; called on each opening.
        std::function<QWidget *(QWidget *parent)> buildContent;
    };

    explicit TulvoExpansionPanel(Params params, QWidget *parent = nullptr);

    bool isExpanded() const { return _content != nullptr; }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!isExpanded()); }

    // The content while open, else null.
    QWidget *content() const { return _content; }
    QWidget *header() const { return _header; }
    TrLabel *titleLabel() const { return _title; }

signals:
    void expandedChanged(bool expanded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateChevron();

    Params _params;
    QVBoxLayout *_column = nullptr;
    QWidget *_header = nullptr;
    TrLabel *_title = nullptr;
    TulvoIconButton *_chevron = nullptr;
    QWidget *_content = nullptr;
};
