#pragma once

#include <QIcon>
#include <QTranslator>

// For as long as it lives: Qt's own texts in Turkish from Qt's translations (the print dialog,
// the menu of every text field, the buttons of Qt's boxes) and the program's icon on every
// window, child windows in the main window included.
class TurkceArayuz {
public:
    TurkceArayuz();
    ~TurkceArayuz();
    TurkceArayuz(const TurkceArayuz&) = delete;
    TurkceArayuz& operator=(const TurkceArayuz&) = delete;

    // False when Qt's Turkish translations are not installed: Qt's texts stay English.
    bool QtCevirisiYuklendi() const { return yuklendi_; }

private:
    QTranslator qtCevirisi_;
    QIcon oncekiSimge_;
    bool yuklendi_ = false;
};
