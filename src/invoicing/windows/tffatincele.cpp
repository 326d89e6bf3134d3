/*
 * Shows one stored invoice, with its header in labels above and its lines in a grid below. The
 * constructor only lays out the widgets and describes the line query; it reads no invoice, because
 * FaturaNo is set by the caller afterwards and before the window is shown. prepare then fills the
 * header labels and puts the line count in the grid's title, while the grid's own query binds the
 * same FaturaNo.
 */
#include "invoicing/windows/tffatincele.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using ormo::ui::ColumnKind;

namespace {

// An invalid date becomes empty text; 5 March 2024 becomes "05.03.2024".
QString tarihMetni(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString tutar(double d) {
    return ormo::numeric::groupedNumber(d, 2);
}

} // namespace

TFFatincele::TFFatincele(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatincele"));
    setWindowTitle(QStringLiteral("Fatura İnceleme ..."));
    setPlacementSection(QStringLiteral("Fatincele"));
    const auto etiket = [this](const QString& ad) {
        auto* l = new QLabel(this);
        l->setObjectName(ad);
        return l;
    };
    // Puts the given widgets in a titled box, one form row each. A row with an empty caption gets
    // no label. The layout makes the box the parent of widgets that were created under the window.
    const auto grup = [this](const QString& baslik,
                             const QList<QPair<QString, QWidget*>>& alanlar) {
        auto* g = new QGroupBox(baslik, this);
        auto* f = new QFormLayout(g);
        for (const auto& [ad, alan] : alanlar)
            f->addRow(ad, alan);
        return g;
    };
    LBelgeno = etiket(QStringLiteral("LBelgeno"));
    LCarihesap = etiket(QStringLiteral("LCarihesap"));
    LTarih = etiket(QStringLiteral("LTarih"));
    LVade = etiket(QStringLiteral("LVade"));
    LAciklama = etiket(QStringLiteral("LAciklama"));
    LGiren = etiket(QStringLiteral("LGiren"));
    Lgirtarih = etiket(QStringLiteral("Lgirtarih"));
    LDuzenleyen = etiket(QStringLiteral("LDuzenleyen"));
    LDuztarih = etiket(QStringLiteral("LDuztarih"));
    LAratoplam = etiket(QStringLiteral("LAratoplam"));
    Liskonto = etiket(QStringLiteral("Liskonto"));
    Liskoran = etiket(QStringLiteral("Liskoran"));
    LKdv = etiket(QStringLiteral("LKdv"));
    LGeneltoplam = etiket(QStringLiteral("LGeneltoplam"));
    LSatisk = etiket(QStringLiteral("LSatisk"));
    Lsatiskor = etiket(QStringLiteral("Lsatiskor"));
    LFataltisk = etiket(QStringLiteral("LFataltisk"));
    LFataltiskor = etiket(QStringLiteral("LFataltiskor"));
    LKapanan = etiket(QStringLiteral("LKapanan"));
    LDurum = etiket(QStringLiteral("LDurum"));
    // A label does not paint its Window colour unless this is on; without it the open or closed
    // colour set in FaturaBaslikGoster would not show.
    LDurum->setAutoFillBackground(true);

    // Places an amount and its rate side by side in one form row. The zero margins keep that row
    // in line with the single-label rows.
    const auto yanyana = [this](QLabel* a, QLabel* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b);
        return w;
    };
    // The three parts stretch 2 to 1 to 1, so the invoice details get about half of the width, and
    // the staff boxes and the totals about a quarter each.
    auto* ust = new QHBoxLayout;
    ust->addWidget(grup({}, {{QStringLiteral("Belge No"), LBelgeno},
                             {QStringLiteral("Cari Hesap"), LCarihesap},
                             {QStringLiteral("Tarih"), LTarih},
                             {QStringLiteral("Vade"), LVade},
                             {QStringLiteral("Açıklama"), LAciklama}}),
                   2);
    auto* kisiler = new QVBoxLayout;
    kisiler->addWidget(
        grup(QStringLiteral(" Faurayı İşleyen "), {{QString(), LGiren}, {QString(), Lgirtarih}}));
    kisiler->addWidget(grup(QStringLiteral(" Faurayı Düzenleyen "),
                            {{QString(), LDuzenleyen}, {QString(), LDuztarih}}));
    ust->addLayout(kisiler, 1);
    ust->addWidget(grup({}, {{QStringLiteral("Ara Toplam"), LAratoplam},
                             {QStringLiteral("İskonto"), yanyana(Liskonto, Liskoran)},
                             {QStringLiteral("Kdv"), LKdv},
                             {QStringLiteral("Genel Toplam"), LGeneltoplam}}),
                   1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(
        grup({}, {{QStringLiteral("Satır İskontosu"), yanyana(LSatisk, Lsatiskor)},
                  {QStringLiteral("Fatura Altı İskontosu"), yanyana(LFataltisk, LFataltiskor)}}));
    alt->addWidget(grup({}, {{QStringLiteral("Kapanan Miktar"), LKapanan}, {QString(), LDurum}}));
    topLayout()->addLayout(ust);
    topLayout()->addLayout(alt);

    grid()->setObjectName(QStringLiteral("DbRapor"));
    // The batch columns are not shown in this product.
    const struct {
        // alan must match a column name of the query below. The captions hold Turkish letters in
        // plain string literals, which is why they go through fromUtf8 while the field names need
        // only fromLatin1.
        const char* alan;
        const char* baslik;
        ColumnKind tur;
    } sutunlar[] = {
        {"Stokkod", "Kod", ColumnKind::Text},
        {"Stokadi", "Stok Adı", ColumnKind::Text},
        {"Fsbirim", "Birim", ColumnKind::Text},
        {"Fsfiyat", "Fiyat", ColumnKind::Float},
        {"Fsmiktar", "Miktar", ColumnKind::Float},
        {"Fsasilmik", "Asıl Miktar", ColumnKind::Float},
        {"Fsaratutar", "Ara Tutar", ColumnKind::Currency},
        {"Fsiskor", "İsk.Oran", ColumnKind::Float},
        {"Fsisktop", "İskonto", ColumnKind::Currency},
        {"Fskdvoran", "Kdv Oranı", ColumnKind::Float},
        {"Fskdvtutar", "Kdv", ColumnKind::Currency},
        {"Fstutar", "Tutar", ColumnKind::Currency},
        {"Fsmalfazlasi", "Mal Fazlası", ColumnKind::Float},
        {"Fssatacik", "Satır Açıklaması", ColumnKind::Text},
    };
    for (const auto& s : sutunlar)
        addColumn(QString::fromLatin1(s.alan), QString::fromUtf8(s.baslik), s.tur);
    // The left join keeps a line whose stock card is gone, with its code and name empty, so the
    // grid agrees with the count in FaturaSatirlariGoster, which reads Fatsatir alone. The binder
    // captures the window and not the number, so it uses the FaturaNo that is current when the
    // query runs.
    setQuery(QStringLiteral("SELECT Fatsatir.FsSirano, Stokkart.Stokkod, Stokkart.Stokadi, "
                            "Stokkart.Barkod, Fatsatir.Fsbirim, Fatsatir.Fsfiyat, "
                            "Fatsatir.Fsmiktar, Fatsatir.Fsasilmik, Fatsatir.Fsiskor, "
                            "Fatsatir.Fsisktop, Fatsatir.Fskdvoran, Fatsatir.Fskdvtutar, "
                            "Fatsatir.Fsaratutar, Fatsatir.Fstutar, Fatsatir.Fsmalfazlasi, "
                            "Fatsatir.Fslotno, Fatsatir.Fslottar, Fatsatir.Fssatacik FROM Fatsatir "
                            "LEFT JOIN Stokkart ON Fatsatir.Fsstsirano = Stokkart.Stsirano WHERE "
                            "Fatsatir.Ffatsirano = :Sirano"),
             QStringLiteral("FsSirano"),
             [this](ormo::db::Query& q) { q.bind(QStringLiteral("Sirano"), FaturaNo); });
    // The key settles equal line numbers: two lines numbered 3 with keys 41 and 57 appear in that
    // order each time.
    setDefaultOrder(QStringLiteral("Fatsatir.FsSatirno, Fatsatir.FsSirano"));
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    resize(900, 560);
}

// The two steps read the database separately. When the header is not found, only that step ends
// early, and the line count is still set.
void TFFatincele::prepare() {
    FaturaBaslikGoster();
    FaturaSatirlariGoster();
}

void TFFatincele::FaturaBaslikGoster() {
    // Everything is reset before the read, so a missing invoice leaves blank texts and zero
    // amounts instead of the values shown before.
    for (QLabel* l : {LBelgeno, LCarihesap, LTarih, LVade, LAciklama, LGiren, Lgirtarih,
                      LDuzenleyen, LDuztarih, LDurum})
        l->clear();
    for (QLabel* l : {LAratoplam, Liskonto, Liskoran, LKdv, LGeneltoplam, LKapanan, Lsatiskor,
                      LFataltiskor, LSatisk, LFataltisk})
        l->setText(QStringLiteral("0.00"));
    // Also drops the open or closed colour of an earlier fill.
    LDurum->setPalette(palette());

    // With the inner join, an invoice whose account card is missing gives no row either, and ends
    // in the same message as a missing invoice.
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("Select Fatura.*, Carikart.Carikod, Carikart.Unvan From "
                                     "Fatura Inner Join Carikart On Fatura.Crsirano = "
                                     "Carikart.Crsirano Where Fatura.Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), FaturaNo);
    q.open();
    if (q.eof()) {
        UyariMesaj(QStringLiteral("Fatura Bilgilerine Ulaşılamadı !.."), 10001);
        return;
    }
    LBelgeno->setText(q.asText(QStringLiteral("Fbelgeno")));
    LCarihesap->setText(q.asText(QStringLiteral("Carikod")) + QStringLiteral(" - ") +
                        q.asText(QStringLiteral("Unvan")));
    LTarih->setText(tarihMetni(q.asDate(QStringLiteral("Ftarih"))));
    // An invoice without a due date shows none, not a count of days from day 0.
    if (q.asSerial(QStringLiteral("Fvade")) != 0) {
        // The difference of the two serials is the term in days: 45310 less 45280 shows as "(30
        // Gün)", and a due date before the invoice date gives a negative count. Rounding comes
        // first because the cast alone would turn 29.9999 into 29.
        const double gun =
            std::round(q.asSerial(QStringLiteral("Fvade")) - q.asSerial(QStringLiteral("Ftarih")));
        LVade->setText(tarihMetni(q.asDate(QStringLiteral("Fvade"))) + QStringLiteral(" (") +
                       QString::number(static_cast<qint64>(gun)) + QStringLiteral(" Gün)"));
    }
    LAciklama->setText(q.asText(QStringLiteral("Faciklama1")));
    LGiren->setText(q.asText(QStringLiteral("Acan")));
    Lgirtarih->setText(tarihMetni(q.asDate(QStringLiteral("Actarih"))) + QStringLiteral(" - ") +
                       q.asText(QStringLiteral("Acsaat")));
    LDuzenleyen->setText(q.asText(QStringLiteral("Degistiren")));
    // Without an editor's name the date label stays empty; otherwise it would show a bare " - ".
    if (!LDuzenleyen->text().isEmpty())
        LDuztarih->setText(tarihMetni(q.asDate(QStringLiteral("Degtarih"))) +
                           QStringLiteral(" - ") + q.asText(QStringLiteral("Degsaat")));
    // Pairs each label with its invoice column. Rates go through the same two-decimal format as
    // amounts. A label added here also belongs in the list set to "0.00" above, or it would keep
    // its old value when the invoice is not found.
    const struct {
        QLabel* etiket;
        const char* alan;
    } tutarlar[] = {{LAratoplam, "Faratoplam"}, {Liskonto, "Ffatgisktop"},
                    {Liskoran, "Ffatgiskor"},   {LKdv, "Fkdvtop"},
                    {LGeneltoplam, "Ftutar"},   {LKapanan, "Kapanan"},
                    {Lsatiskor, "Fsatiskor"},   {LFataltiskor, "Fsoniskor"},
                    {LSatisk, "Fsatisktop"},    {LFataltisk, "Fsonisktop"}};
    for (const auto& t : tutarlar)
        t.etiket->setText(tutar(q.asDouble(QString::fromLatin1(t.alan))));
    // Only the exact text "K" counts as closed; any other value, an empty one included, shows as
    // open on red.
    const bool kapali = q.asText(QStringLiteral("Kapanmis")) == QStringLiteral("K");
    LDurum->setText(kapali ? QStringLiteral("Kapalı") : QStringLiteral("Açık"));
    // Starts from the label's own palette so that only the background changes and the text colour
    // stays.
    QPalette p = LDurum->palette();
    p.setColor(QPalette::Window, kapali ? QColor(0xC0, 0xFF, 0xC0) : QColor(Qt::red));
    LDurum->setPalette(p);
}

void TFFatincele::FaturaSatirlariGoster() {
    // The lines are counted by a query of their own, so the title does not depend on the grid
    // having loaded. An invoice without lines counts 0, and one with twelve gives " Ürünler (12
    // Satır) ".
    const int satir = hooks()
                          .database()
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM Fatsatir WHERE Ffatsirano "
                                                 "= :Sirano"),
                                  {{QStringLiteral("Sirano"), FaturaNo}})
                          .toInt();
    gridBox()->setTitle(QStringLiteral(" Ürünler (") + QString::number(satir) +
                        QStringLiteral(" Satır) "));
}
