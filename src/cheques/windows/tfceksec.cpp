#include "cheques/windows/tfceksec.h"

#include "cheques/bordro_calisma.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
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
    {"Cvade", "Vade", ColumnKind::Date, 80},
    {"Carikod", "Cari", ColumnKind::Text, 80},
    {"Unvan", "Ünvan", ColumnKind::Text, 160},
    {"CBanka", "Banka", ColumnKind::Text, 80},
    {"Csube", "Şube", ColumnKind::Text, 80},
    {"Chesapno", "Hesap No", ColumnKind::Text, 90},
    {"Ccekno", "Çek No", ColumnKind::Text, 90},
    {"Ctutar", "Tutar", ColumnKind::Float, 90},
    {"Tipprompt", "Durumu", ColumnKind::Text, 120},
    {"Asilsahibi", "Asıl Sahibi", ColumnKind::Text, 120},
    {"Aciklama", "Açıklama", ColumnKind::Text, 120},
    {"Csirano", "Sıra No", ColumnKind::Integer, 60},
};

// Each closed by the cheque's key and read over its index of the portfolio (received cheques
// in the portfolio are a third of every cheque, whose index by kind and status the file engine
// would otherwise take and sort them all); by the account, account after account, each one's
// cheques by their due dates. The cheques before one by its number are counted within the index
// of kinds in a state by number, which holds the key and the account: a range of it for each
// kind, where the order's index walks every kind of cheque and looks each one up.
struct SecimSirasi {
    const char* Alan;
    const char* Sira;
    const char* Dizin;
    const char* YerDizini = nullptr;
};
const SecimSirasi kSecimSiralari[] = {
    {"Csirano", "Cek.Csirano", "Cek_Csirano"},
    {"Cvade", "Cek.Cvade, Cek.Csirano", "Cek_CvadeCsirano"},
    {"Ctutar", "Cek.Ctutar, Cek.Csirano", "Cek_CtutarCsirano"},
    {"Ccekno", "Cek.Ccekno, Cek.Csirano", "Cek_CceknoCsirano", "Cek_CturCdurumCceknoCsirano"},
    {"Carikod", "Carikart.Carikod, Cek.Cvade, Cek.Csirano", "Cek_Ccrsirano"},
};

} // namespace

TFceksec::TFceksec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fceksec"));
    setWindowTitle(QStringLiteral("Çek Seçimi"));
    setPlacementSection(QStringLiteral("Ceksecimi"));
    grid()->setObjectName(QStringLiteral("Dbceksec"));
    addColumns(kSecimSutunlari);
    for (const SecimSirasi& s : kSecimSiralari)
        addSortColumn(QLatin1String(s.Alan), QLatin1String(s.Sira));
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
    CekSecimiBosalt(c);
    const CekSecimSorgusu s = CekSecimAdaylari(c, Carisirano, Acik);
    setQuery(s.Secim, QStringLiteral("Csirano"), [d = s.Degerler](ormo::db::Query& q) {
        for (auto it = d.cbegin(); it != d.cend(); ++it)
            q.bind(it.key(), it.value());
    });
    // One account's cheques are few: read over the account's index and sorted. Every account's
    // portfolio is counted over the index of kinds in a state, which holds the key and the
    // account, rather than walked over the order's index with each cheque looked up.
    if (Carisirano == 0) {
        for (const SecimSirasi& x : kSecimSiralari) {
            setQueryFor(QLatin1String(x.Sira),
                        CekSecimAdaylari(c, 0, Acik, QLatin1String(x.Dizin)).Secim);
            if (x.YerDizini)
                setPlacedOver(QLatin1String(x.Sira),
                              CekSecimAdaylari(c, 0, Acik, QLatin1String(x.YerDizini)).Secim);
        }
        setCountedOver(CekSecimAdaylari(c, 0, Acik, QStringLiteral("Cek_CturCdurumCsirano")).Secim);
    }
    setDefaultOrder(QLatin1String(kSecimSiralari[0].Sira));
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
