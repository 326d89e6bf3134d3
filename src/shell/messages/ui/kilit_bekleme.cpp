/*
 * Shows how long a save has been waiting and lets the user give up. The waiting code calls
 * waiting() over and over with the elapsed time and goes on while it returns true, then calls
 * ended(). The button and Esc only set a flag, which the next return of waiting() reports.
 */
#include "shell/messages/ui/kilit_bekleme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// How often the window is drawn again and the person's click looked for while the wait goes on.
constexpr qint64 kGuncellemeMs = 100;

// Whole seconds, rounded down: 1999 ms shows 1.
QString beklemeMetni(qint64 Ms) {
    return QStringLiteral("Başka Bir Kullanıcının Kaydının Bitmesi Bekleniyor... %1 sn")
        .arg(Ms / 1000);
}

} // namespace

TFKilitBekleme::TFKilitBekleme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFKilitBekleme"));
    setWindowTitle(QStringLiteral("Kayıt Bekleniyor"));
    setWindowModality(Qt::ApplicationModal);
    auto* duzen = new QVBoxLayout(this);
    LBekleme = new QLabel(beklemeMetni(0), this);
    LBekleme->setObjectName(QStringLiteral("LBekleme"));
    BVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    BVazgec->setObjectName(QStringLiteral("BVazgec"));
    duzen->addWidget(LBekleme);
    duzen->addWidget(BVazgec, 0, Qt::AlignRight);
    connect(BVazgec, &QPushButton::clicked, this, [this] { vazgecildi_ = true; });
}

bool TFKilitBekleme::waiting(qint64 elapsedMs) {
    // A hidden window means a new wait, so an earlier Vazgeç must not count for it.
    if (!isVisible()) {
        vazgecildi_ = false;
        sonGuncelleme_ = -1;
        show();
    }
    // The -1 forces a drawing on the first call; after one at 0 ms, a call at 60 ms is skipped and
    // one at 100 ms draws.
    if (sonGuncelleme_ < 0 || elapsedMs - sonGuncelleme_ >= kGuncellemeMs) {
        sonGuncelleme_ = elapsedMs;
        LBekleme->setText(beklemeMetni(elapsedMs));
        QCoreApplication::processEvents();
    }
    return !vazgecildi_;
}

void TFKilitBekleme::ended() {
    hide();
}

void TFKilitBekleme::reject() {
    vazgecildi_ = true;
}

void KilitBeklemePenceresiniKur() {
    // Created on the first call, so the QApplication must exist by then.
    static TFKilitBekleme* pencere = new TFKilitBekleme;
    ormo::ui::setLockWaitView(pencere);
}
