#include "cheques/windows/tfceksec.h"

#include "cheques/bordro_calisma.h"
#include "platform/db/connection.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const ormo::ui::ColumnSpec kSecimSutunlari[] = {
    {"Secmetin", "Seçim", ColumnKind::Text, 40},
    {"Vade", "Vade", ColumnKind::Date, 80},
    {"Carihesap", "Cari", ColumnKind::Text, 80},
    {"Cariunvan", "Ünvan", ColumnKind::Text, 160},
    {"Bankakod", "Banka", ColumnKind::Text, 80},
    {"Sube", "Şube", ColumnKind::Text, 80},
    {"Hesapno", "Hesap No", ColumnKind::Text, 90},
    {"Cekno", "Çek No", ColumnKind::Text, 90},
    {"Tutar", "Tutar", ColumnKind::Float, 90},
    {"Durum", "Durumu", ColumnKind::Text, 120},
    {"Asilsahibi", "Asıl Sahibi", ColumnKind::Text, 120},
    {"Aciklama", "Açıklama", ColumnKind::Text, 120},
    {"Ceksirano", "Sıra No", ColumnKind::Integer, 60},
};

// Each closed by the row key.
const char* const kSecimSiralari[][2] = {
    {"Ceksirano", "Ceksirano, Sirano"}, {"Vade", "Vade, Sirano"},
    {"Tutar", "Tutar, Sirano"},         {"Cekno", "Cekno, Sirano"},
    {"Carihesap", "Carihesap, Sirano"},
};

} // namespace

TFceksec::TFceksec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fceksec"));
    setWindowTitle(QStringLiteral("Çek Seçimi"));
    setPlacementSection(QStringLiteral("Ceksecimi"));
    grid()->setObjectName(QStringLiteral("Dbceksec"));
    addColumns(kSecimSutunlari);
    for (const auto& s : kSecimSiralari)
        addSortColumn(QLatin1String(s[0]), QLatin1String(s[1]));
    // The mark in green and bold, as a tick.
    grid()->setRowStyler([this](int satir, bool, ormo::ui::CellStyle& stil) {
        if (rows().value(satir, QStringLiteral("Secim")).toInt() == 1) {
            stil.text = QColor(Qt::darkGreen);
            stil.font.setBold(true);
        }
    });

    LToplam = new QLabel(QStringLiteral("0"), this);
    LToplam->setObjectName(QStringLiteral("LToplam"));
    LOrtvade = new QLabel(this);
    LOrtvade->setObjectName(QStringLiteral("LOrtvade"));
    LAdet = new QLabel(QStringLiteral("0"), this);
    LAdet->setObjectName(QStringLiteral("LAdet"));
    auto* alt = new QHBoxLayout;
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Çek Toplamı"), LToplam);
    f->addRow(QStringLiteral("Ortalama Vade"), LOrtvade);
    f->addRow(QStringLiteral("Çek Sayısı"), LAdet);
    alt->addStretch(1);
    alt->addLayout(f);
    static_cast<QBoxLayout*>(layout())->insertLayout(layout()->count() - 1, alt);

    BSec = addButton(
        QStringLiteral("BSec"), QStringLiteral("Seç-Bırak - F8"), [this] { SecBirak(); },
        QKeySequence(Qt::Key_F8));
    BAktar = addButton(
        QStringLiteral("BAktar"), QStringLiteral("Aktar - F9"), [this] { leave(1); },
        QKeySequence(Qt::Key_F9));
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BSec);
    resize(900, 460);
}

void TFceksec::prepare() {
    ormo::db::Connection& c = hooks().database();
    CekSecimiDoldur(c, Carisirano, Acik);
    setQuery(QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("DCeksec")),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Ceksirano, Sirano"));
    toplamlar();
}

void TFceksec::toplamlar() {
    const CekSecimToplami t = CekSecimToplamlari(hooks().database());
    LToplam->setText(t.Adet != 0 ? ormo::numeric::groupedNumber(t.Tutar, 0) : QStringLiteral("0"));
    LOrtvade->setText(t.Adet != 0 ? ormo::shortDateText(t.Ortvade) : QString());
    LAdet->setText(QString::number(t.Adet));
}

void TFceksec::SecBirak() {
    if (isEmpty())
        return;
    CekSecimiDegistir(hooks().database(), currentKey().toInt());
    refresh(true);
    toplamlar();
    grid()->setFocus();
}
