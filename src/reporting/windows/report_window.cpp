#include "reporting/windows/report_window.h"

#include "platform/db/db_error.h"
#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/report_data/format.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/rapor_listesi.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/grid_look.h"
#include "shell/util/lookups_rates.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace ormo::reporting {

ReportWindow::ReportWindow(const QString& caption, int kind, QWidget* parent)
    : QWidget(parent), kind_(kind), R_Rapor(Dm->DBK_Ormodb) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));

    Sayfa1 = new QWidget;
    Sayfa1->setObjectName(QStringLiteral("Sayfa1"));
    auto* filterBox = new QWidget(Sayfa1);
    filters_ = new QFormLayout(filterBox);
    RSiralama = new QGroupBox(QStringLiteral(" Sıralama "), Sayfa1);
    RSiralama->setObjectName(QStringLiteral("RSiralama"));
    new QVBoxLayout(RSiralama);
    RSiralama->hide();
    BSonra = ormo::ui::button(Sayfa1, QStringLiteral("BSonra"), QStringLiteral("Rapor"));
    BCikis = ormo::ui::button(Sayfa1, QStringLiteral("BCikis"), QStringLiteral("Çık"));
    BFilTemizle =
        ormo::ui::button(Sayfa1, QStringLiteral("BFilTemizle"), QStringLiteral("Filitre Temizle"));
    auto* p1Buttons = new QHBoxLayout;
    p1Buttons->addWidget(BFilTemizle);
    p1Buttons->addStretch();
    p1Buttons->addWidget(BSonra);
    p1Buttons->addWidget(BCikis);
    auto* p1 = new QVBoxLayout(Sayfa1);
    auto* p1Body = new QHBoxLayout;
    p1Body->addWidget(filterBox, 1);
    p1Body->addWidget(RSiralama);
    p1->addLayout(p1Body, 1);
    p1->addLayout(p1Buttons);

    Sayfa2 = new QWidget;
    Sayfa2->setObjectName(QStringLiteral("Sayfa2"));
    Gridgrup = new QGroupBox(Sayfa2);
    Gridgrup->setObjectName(QStringLiteral("Gridgrup"));
    RxRapor = new QTableView(Gridgrup);
    RxRapor->setObjectName(QStringLiteral("RxRapor"));
    RxRapor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxRapor->setSelectionBehavior(QAbstractItemView::SelectRows);
    model_ = new QStandardItemModel(this);
    RxRapor->setModel(model_);
    (new QVBoxLayout(Gridgrup))->addWidget(RxRapor);
    GRapbut = new QGroupBox(Sayfa2);
    GRapbut->setObjectName(QStringLiteral("GRapbut"));
    Bonizle = ormo::ui::button(GRapbut, QStringLiteral("Bonizle"), QStringLiteral("Raporla"));
    BTasarla = ormo::ui::button(GRapbut, QStringLiteral("BTasarla"), QStringLiteral("Tasarla"));
    Baktar = ormo::ui::button(GRapbut, QStringLiteral("Baktar"), QStringLiteral("Aktar"));
    BCikis2 = ormo::ui::button(GRapbut, QStringLiteral("BCikis2"), QStringLiteral("Çık"));
    auto* g = new QHBoxLayout(GRapbut);
    for (QPushButton* b : {Bonizle, BTasarla, Baktar, BCikis2})
        g->addWidget(b);
    Rapors = new QGroupBox(QStringLiteral(" Rapor Şablonu "), Sayfa2);
    Rapors->setObjectName(QStringLiteral("Rapors"));
    Rapcombo = new QComboBox(Rapors);
    Rapcombo->setObjectName(QStringLiteral("Rapcombo"));
    Rapcombo->setEditable(true);
    Rapcombo->setMinimumWidth(260);
    BDuzenle = ormo::ui::button(Rapors, QStringLiteral("BDuzenle"), QStringLiteral("Düzenle"));
    auto* r = new QHBoxLayout(Rapors);
    r->addWidget(Rapcombo, 1);
    r->addWidget(BDuzenle);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Rapors, 1);
    bottom->addWidget(GRapbut);
    auto* p2 = new QVBoxLayout(Sayfa2);
    p2->addWidget(Gridgrup, 1);
    p2->addLayout(bottom);

    Sayfalar->addTab(Sayfa1, QStringLiteral("Filitre"));
    Sayfalar->addTab(Sayfa2, QStringLiteral("Rapor"));
    (new QVBoxLayout(this))->addWidget(Sayfalar);

    GridFontAyarla(*RxRapor);

    connect(BSonra, &QPushButton::clicked, this, &ReportWindow::BSonraClick);
    connect(BFilTemizle, &QPushButton::clicked, this, [this] { clearFilters(); });
    connect(BCikis, &QPushButton::clicked, this, &QWidget::close);
    connect(BCikis2, &QPushButton::clicked, this, &QWidget::close);
    connect(Bonizle, &QPushButton::clicked, this, &ReportWindow::BonizleClick);
    connect(BTasarla, &QPushButton::clicked, this, &ReportWindow::BTasarlaClick);
    connect(Baktar, &QPushButton::clicked, this, &ReportWindow::BaktarClick);
    connect(BDuzenle, &QPushButton::clicked, this, &ReportWindow::BDuzenleClick);
    // Leaving the filter page builds the result, as "Rapor" does.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1 && !built_)
            BSonraClick();
    });
}

ReportWindow::~ReportWindow() {
    R_Rapor.close();
}

void ReportWindow::setOrderings(const std::vector<Ordering>& orderings) {
    orderings_ = orderings;
    for (QRadioButton* b : orderButtons_)
        delete b;
    orderButtons_.clear();
    for (const Ordering& o : orderings_) {
        auto* b = new QRadioButton(o.caption, RSiralama);
        RSiralama->layout()->addWidget(b);
        orderButtons_.push_back(b);
    }
    if (!orderButtons_.empty())
        orderButtons_.front()->setChecked(true);
    RSiralama->setVisible(!orderings_.empty());
}

QString ReportWindow::chosenOrder() const {
    for (size_t i = 0; i < orderButtons_.size(); ++i)
        if (orderButtons_[i]->isChecked())
            return orderings_[i].orderBy;
    return {};
}

void ReportWindow::finishFilters() {
    for (QWidget* w : Sayfa1->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

void ReportWindow::setReportKind(int kind) {
    kind_ = kind;
    fillLayouts();
}

void ReportWindow::fillLayouts() {
    RaporListesiDoldur(*Rapcombo, kind_);
    Rapcombo->setCurrentIndex(Rapcombo->count() ? 0 : -1);
    if (!Rapcombo->count())
        Rapcombo->setEditText(QString());
}

void ReportWindow::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        fillLayouts();
        clearFilters();
        Sayfalar->setCurrentIndex(0);
        built_ = false;
        for (QWidget* w : Sayfa1->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractButton*>(w)) {
                w->setFocus();
                break;
            }
    }
    QWidget::showEvent(event);
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    R_Rapor.close();
    QWidget::closeEvent(event);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        AlanGirisRengi(w);
    } else if (event->type() == QEvent::FocusOut) {
        AlanCikisRengi(w);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool combo =
            qobject_cast<QComboBox*>(w) || qobject_cast<QComboBox*>(w->parentWidget());
        const bool isButton = qobject_cast<QAbstractButton*>(w) != nullptr;
        switch (k->key()) {
        case Qt::Key_F9:
            BSonra->click();
            return true;
        case Qt::Key_F10:
            pickFor(w);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (isButton || combo)
                break;
            focusNextChild();
            return true;
        case Qt::Key_Down:
            if (combo)
                break;
            focusNextChild();
            return true;
        case Qt::Key_Up:
            if (combo)
                break;
            focusPreviousChild();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReportWindow::BSonraClick() {
    try {
        buildResult();
    } catch (const ormo::db::DbError& e) {
        // The engine's own text ends the operation; the window stays as it was.
        HataMesaj(e.message(), 10001);
    }
}

void ReportWindow::buildResult() {
    const QueryParts parts = buildQuery();
    const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
    R_Rapor.close();
    QString sql = parts.select + u' ' + parts.from;
    if (!parts.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + parts.conditions.join(QStringLiteral(" AND "));
    const QString order = parts.orderBy.isEmpty() ? chosenOrder() : parts.orderBy;
    if (!order.isEmpty())
        sql += u' ' + order;
    R_Rapor.setSql(sql);
    for (auto it = parts.parameters.begin(); it != parts.parameters.end(); ++it)
        R_Rapor.bind(it.key(), it.value());
    R_Rapor.open();
    const ormo::db::Schema schema = SirketVeritabaniSemasi();
    result_ = ormo::report::DataSet::fromQuery(R_Rapor, dateColumns_, &schema);
    for (int c = 0; c < result_.columnCount(); ++c)
        result_.setCaption(c, captionFor(result_.columns()[c]));
    fillGrid();
    Gridgrup->setTitle(u' ' + gridTitle() + QStringLiteral(" (") +
                       ormo::report::formatNumber(result_.rowCount(), QStringLiteral("#,##0.")) +
                       QStringLiteral(" Kayıt) "));
    built_ = true;
    {
        const QSignalBlocker block(Sayfalar);
        Sayfalar->setCurrentIndex(1);
    }
    RxRapor->setFocus();
}

void ReportWindow::fillGrid() {
    model_->clear();
    model_->setColumnCount(result_.columnCount());
    for (int c = 0; c < result_.columnCount(); ++c)
        model_->setHeaderData(c, Qt::Horizontal, result_.caption(c));
    for (int r = 0; r < result_.rowCount(); ++r) {
        QList<QStandardItem*> row;
        for (int c = 0; c < result_.columnCount(); ++c) {
            const QVariant v = result_.value(r, c);
            const bool number = result_.kind(c) == ormo::report::ColumnKind::Number;
            auto* item = new QStandardItem(ormo::report::formatValue(
                v, number && v.typeId() == QMetaType::Double ? QStringLiteral("#,##0.00")
                                                             : QString()));
            if (number)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        }
        model_->appendRow(row);
    }
    RxRapor->resizeColumnsToContents();
}

bool ReportWindow::loadChosenLayout() {
    if (!RaporYukle(FrRapor, Rapcombo->currentText()))
        return false;
    FrRapor.setDataSet(QStringLiteral("frDbRapor"), result_);
    RaporDegiskenAta();
    FrRapor.variables().clear();
    FrRapor.setVariable(QStringLiteral("KayitSayisi"), result_.rowCount());
    setVariables(FrRapor);
    prepareReport(FrRapor);
    return true;
}

void ReportWindow::BonizleClick() {
    if (!loadChosenLayout())
        return;
    try {
        ormo::report::showPreview(FrRapor, this);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}

void ReportWindow::BTasarlaClick() {
    if (!loadChosenLayout())
        return;
    ormo::report::ReportDesigner designer(FrRapor, this);
    designer.exec();
}

void ReportWindow::BDuzenleClick() {
    TFkulrapors d(this);
    d.RaporTipi = kind_;
    d.exec();
    fillLayouts();
}

void ReportWindow::BaktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(exportName());
    if (d.exec() != 1)
        return;
    SorguyuDisaAktar(d, result_);
}

} // namespace ormo::reporting
