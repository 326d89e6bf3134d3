/*
 * Shows one message on one of three pages: error, warning or question. The constructor builds all
 * the pages with the same four helpers, and showEvent then picks the page, the visible buttons,
 * the focus and the help button from the public members. Those members must therefore be set
 * before the window is shown. A message button ends the dialog with its own number, while the help
 * button leaves it open.
 */
#include "shell/messages/ui/tformomesaj.h"

#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/message_look.h"
#include "shell/messages/ui/message_windows.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFOrmoMesaj::TFOrmoMesaj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FOrmoMesaj"));
    setWindowTitle(QStringLiteral("Mesaj Ekranı ..."));
    setFixedSize(526, 248);

    // The helpers make the memo and the buttons without a parent; sayfaKur's layouts then adopt
    // them. A widget made here but not passed to sayfaKur would have no owner and would not
    // appear.
    HataMesaj = memoKur(QStringLiteral("HataMesaj"));
    BHata = butonKur(QStringLiteral("BHata"), QStringLiteral("Tamam"), 100, 1);
    Sbyardim1 = yardimButonuKur(QStringLiteral("Sbyardim1"));
    SHata = sayfaKur(QStringLiteral("SHata"), HataMesaj, ormo::ui::maroonColour(), Qt::white,
                     {BHata}, Sbyardim1);

    Uyarimesaj = memoKur(QStringLiteral("Uyarimesaj"));
    BUyari = butonKur(QStringLiteral("BUyari"), QStringLiteral("Tamam"), 100, 1);
    Sbyardim2 = yardimButonuKur(QStringLiteral("Sbyardim2"));
    SUyari = sayfaKur(QStringLiteral("SUyari"), Uyarimesaj, ormo::ui::messageBlueColour(),
                      Qt::black, {BUyari}, Sbyardim2);

    OnayMesaj = memoKur(QStringLiteral("OnayMesaj"));
    // The numbers 1, 2 and 3 follow the order of the array in showEvent, and reject() uses the
    // third one for Esc, so the three places must change together.
    Bonay1 = butonKur(QStringLiteral("Bonay1"), QStringLiteral("Evet"), 110, 1);
    BOnay2 = butonKur(QStringLiteral("BOnay2"), QStringLiteral("Hayır"), 110, 2);
    BOnay3 = butonKur(QStringLiteral("BOnay3"), QStringLiteral("İptal"), 110, 3);
    SbYardim = yardimButonuKur(QStringLiteral("SbYardim"));
    SDialog = sayfaKur(QStringLiteral("SDialog"), OnayMesaj, ormo::ui::messageBlueColour(),
                       Qt::black, {Bonay1, BOnay2, BOnay3}, SbYardim);

    // A stacked widget has no tabs, so the pages switch only from code.
    Sayfalar = new QStackedWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    Sayfalar->addWidget(SHata);
    Sayfalar->addWidget(SUyari);
    Sayfalar->addWidget(SDialog);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Sayfalar);
}

QPlainTextEdit* TFOrmoMesaj::memoKur(const QString& name) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(name);
    memo->setReadOnly(true);
    // Tab skips the text and stays among the buttons, while a click still lets the user select and
    // copy. showEvent can still give it the focus from code.
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setFont(ormo::ui::boldPixelFont(memo->font(), 19));
    // A read-only editor ignores Enter and the key would travel up to the dialog, which presses
    // its default button; the filter stops it first.
    memo->installEventFilter(this);
    return memo;
}

QPushButton* TFOrmoMesaj::butonKur(const QString& name, const QString& caption, int width,
                                   int result) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    ormo::ui::setButtonLook(button, 19, width, 42);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

// Hidden until showEvent finds a topic. The click handler reads YardimMetni when it runs, so the
// topic may be filled in long after the button is made.
QToolButton* TFOrmoMesaj::yardimButonuKur(const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    button->setText(QStringLiteral("Yardım"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setToolTip(QStringLiteral("Yardım (Görüntülemek için internet bağlantınız olması "
                                      "gerekir)"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(42);
    button->hide();
    // The page opens in the browser; the message stays on screen.
    connect(button, &QToolButton::clicked, this, [this] { YardimSayfasiAc(YardimMetni); });
    return button;
}

// Assembles a page: the memo in its frame takes all the spare height, with the button row below.
// The stretch in the row keeps the answer buttons on the left and the help button at the right
// edge.
QWidget* TFOrmoMesaj::sayfaKur(const QString& name, QPlainTextEdit* memo, const QColor& background,
                               const QColor& text, const QList<QPushButton*>& buttons,
                               QToolButton* help) {
    auto* page = new QWidget;
    page->setObjectName(name);
    ormo::ui::setTextColours(memo, background, text);

    auto* box = new QGroupBox(page);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(4, 4, 4, 4);
    boxLayout->addWidget(memo);

    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch();
    row->addWidget(help);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(box, 1);
    layout->addLayout(row);
    return page;
}

// Applies the members to the widgets just before the window appears. Changing them while it is
// open has no effect on the page, the buttons or the focus.
void TFOrmoMesaj::showEvent(QShowEvent* event) {
    setWindowTitle(QStringLiteral("Mesaj Ekranı ..."));
    QWidget* focus = nullptr;
    switch (MesajTipi) {
    case 2:
        Sayfalar->setCurrentWidget(SUyari);
        focus = BUyari;
        break;
    case 3: {
        Sayfalar->setCurrentWidget(SDialog);
        Bonay1->setVisible(Buton1Gorunur);
        BOnay2->setVisible(Buton2Gorunur);
        BOnay3->setVisible(Buton3Gorunur);
        QPushButton* const buttons[] = {Bonay1, BOnay2, BOnay3};
        // The value counts from 1 and the array from 0: 2 gives buttons[1], which is BOnay2. With
        // a number outside 1 to 3, focus stays null and Qt's own choice stands.
        if (VarsayilanButon >= 1 && VarsayilanButon <= 3)
            focus = buttons[VarsayilanButon - 1];
        break;
    }
    // Same page as kind 1, but the text has the focus. eventFilter swallows Enter there, so the
    // message stays until the user moves to the button or clicks it.
    case 4:
        Sayfalar->setCurrentWidget(SHata);
        focus = HataMesaj;
        break;
    // Kind 1 and unknown numbers both land here, so a wrong MesajTipi still shows a page with a
    // working button.
    default:
        Sayfalar->setCurrentWidget(SHata);
        focus = BHata;
        break;
    }
    if (focus)
        focus->setFocus();

    // One lookup serves all three pages; the help buttons are switched together, though just the
    // current page's one can be seen. An empty topic hides them.
    YardimMetni = YardimMetniBul(YardimKodu);
    const bool yardimVar = !YardimMetni.isEmpty();
    SbYardim->setVisible(yardimVar);
    Sbyardim1->setVisible(yardimVar);
    Sbyardim2->setVisible(yardimVar);

    ormo::ui::centreOnScreen(this);
    QDialog::showEvent(event);
}

// Returning true ends the handling of the key. Both the main Enter key and the keypad one are
// caught; other keys, Esc among them, go on as usual.
bool TFOrmoMesaj::eventFilter(QObject* watched, QEvent* event) {
    // A focused memo keeps Enter, as the original's memo did, so the window stays open.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            qobject_cast<QPlainTextEdit*>(watched))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// On the error and warning pages, and on a question without its third button, Esc does nothing and
// the user has to press a button. isVisibleTo asks whether the button was hidden itself,
// regardless of whether the window is on screen.
void TFOrmoMesaj::reject() {
    if (Sayfalar->currentWidget() == SDialog && BOnay3->isVisibleTo(this))
        done(3);
}
