#pragma once

#include <QEvent>
#include <QWidget>

// Event the program's window sends to every widget below it when the window
// crosses a size-class boundary (sizes of text and icons change with it).
QEvent::Type sizeClassChangeEvent();
// Sends the size-class event to the widget and every widget below it.
void broadcastSizeClassChange(QWidget *root);

// A widget whose texts follow the current language and whose sizes follow the
// window's size class: retranslate() runs on every language change, restyle()
// on every size-class change and before the widget is first shown.
template <class Base>
class Retranslating : public Base {
public:
    using Base::Base;

protected:
    virtual void retranslate() {}
    virtual void restyle() {}

    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            retranslate();
        else if (e->type() == sizeClassChangeEvent() || e->type() == QEvent::Polish)
            restyle();
        return Base::event(e);
    }
};

using TulvoWidget = Retranslating<QWidget>;
