/*
 * Puts a keypad and a display around one THesapMakinasi. Button clicks and key presses both end in
 * tus, which hands the key to the calculator and then copies its display text into EGosterge. The
 * dialog does no arithmetic and keeps no number of its own.
 */
#include "shell/mainform/tfhesapmakinasi.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFHesapmakinasi::TFHesapmakinasi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Hesapmakinasi"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    auto* layout = new QVBoxLayout(this);
    EGosterge = new QLineEdit(this);
    EGosterge->setObjectName(QStringLiteral("EGosterge"));
    EGosterge->setReadOnly(true);
    // Neither the display nor the buttons take focus, so typed keys reach the dialog's
    // keyPressEvent.
    EGosterge->setFocusPolicy(Qt::NoFocus);
    EGosterge->setAlignment(Qt::AlignRight);
    QFont f = EGosterge->font();
    f.setPointSize(14);
    f.setBold(true);
    EGosterge->setFont(f);
    layout->addWidget(EGosterge);
    auto* grid = new QGridLayout;
    const char* satirlar[] = {"789/", "456*", "123-", "0,=+"};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Each character is both the button's caption and the key it sends, captured by value
            // for its own button; row 0, column 3 gives '/'.
            const QChar t = QLatin1Char(satirlar[r][c]);
            auto* b = new QPushButton(QString(t), this);
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(44, 36);
            connect(b, &QPushButton::clicked, this, [this, t] { tus(t); });
            grid->addWidget(b, r, c);
        }
    }
    auto* temizle = new QPushButton(QStringLiteral("C"), this);
    temizle->setFocusPolicy(Qt::NoFocus);
    connect(temizle, &QPushButton::clicked, this, [this] { tus(u'C'); });
    grid->addWidget(temizle, 4, 0, 1, 4);
    layout->addLayout(grid);
    EGosterge->setText(makina_.Gosterge());
    setFixedSize(sizeHint());
}

void TFHesapmakinasi::tus(QChar t) {
    makina_.Tus(t);
    EGosterge->setText(makina_.Gosterge());
}

void TFHesapmakinasi::keyPressEvent(QKeyEvent* event) {
    const QString metin = event->text();
    switch (event->key()) {
    // Enter is handled before QDialog sees it, as the base class would use it to press a default
    // button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tus(u'=');
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        tus(u'C');
        return;
    // Point and comma both give the decimal comma, so the numeric pad works under either keyboard
    // layout.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        tus(u',');
        return;
    default:
        break;
    }
    if (metin.size() == 1 && QStringLiteral("0123456789+-*/=").contains(metin.at(0))) {
        tus(metin.at(0));
        return;
    }
    // Other keys go to the base class; Escape closes the dialog there.
    QDialog::keyPressEvent(event);
}
