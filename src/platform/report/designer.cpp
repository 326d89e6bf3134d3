/*
 * Edits a working copy of a report's layout through three linked views: a tree of bands and
 * elements, the canvas, and a property form, with a preview beside them. The canvas holds the
 * selection; a choice in the tree goes to it, and its selectionChanged signal brings the tree and
 * the form into line. Edits from either side land in layout_, then changed() marks it modified and
 * rebuilds the preview. While loading_ is set, the handlers ignore signals caused by the program's
 * own updates. The report itself gets the new layout in save().
 */
#include "platform/report/designer.h"

#include "platform/messages/messages.h"
#include "platform/report/design_canvas.h"
#include "platform/report/render.h"
#include "platform/report_data/report_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ormo::report {

namespace {
// The range reaches below zero because positions may be negative and a rising line has a negative
// height.
QDoubleSpinBox* spin(QWidget* parent, const char* name, double max, double step = 0.5) {
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(-max, max);
    s->setDecimals(1);
    s->setSingleStep(step);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

// Prefers the name to the text, cuts either to 40 characters plus an ellipsis, and falls back to
// the bare kind when both are empty.
QString elementCaption(const Element& e) {
    const QString kind = e.kind == ElementKind::Text    ? QStringLiteral("Yazı")
                         : e.kind == ElementKind::Line  ? QStringLiteral("Çizgi")
                         : e.kind == ElementKind::Box   ? QStringLiteral("Kutu")
                         : e.kind == ElementKind::Image ? QStringLiteral("Resim")
                                                        : QStringLiteral("Barkod");
    QString shown = e.name.isEmpty() ? e.text : e.name;
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("…");
    return shown.isEmpty() ? kind : kind + QStringLiteral(": ") + shown;
}
} // namespace

// layout_ is a copy, so closing without saving leaves the report as it was. buildForm must run
// first, since the other steps use its widgets. The preview is refreshed directly, not through
// changed(), so a freshly opened designer does not count as modified.
ReportDesigner::ReportDesigner(Report& report, QWidget* parent)
    : QDialog(parent), report_(report), layout_(report.layout()) {
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(QStringLiteral("Rapor Tasarımı - ") +
                   (layout_.title.isEmpty() ? report.fileName() : layout_.title));
    buildForm();
    refreshTree();
    loadProperties();
    refreshPreview();
    resize(1200, 760);
}

void ReportDesigner::buildForm() {
    Bantlar = new QTreeWidget(this);
    Bantlar->setObjectName(QStringLiteral("Bantlar"));
    Bantlar->setHeaderLabel(QStringLiteral("Bantlar ve Alanlar"));
    Bantlar->setMinimumWidth(230);

    // The canvas works on layout_ itself, so a drag changes the working copy at once and needs no
    // copying back.
    Tasarim = new DesignCanvas(&layout_, this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(Tasarim);
    // The canvas keeps its own size and the area scrolls over it; layoutChanged makes it grow by
    // raising its minimum size.
    scroll->setWidgetResizable(false);

    auto* props = new QGroupBox(QStringLiteral(" Alan Özellikleri "), this);
    auto* form = new QFormLayout(props);
    EMetin = new QLineEdit(props);
    EMetin->setObjectName(QStringLiteral("EMetin"));
    form->addRow(QStringLiteral("Metin / İfade"), EMetin);
    EX = spin(props, "EX", 1000);
    EY = spin(props, "EY", 1000);
    EW = spin(props, "EW", 1000);
    EH = spin(props, "EH", 1000);
    form->addRow(QStringLiteral("Sol"), EX);
    form->addRow(QStringLiteral("Üst"), EY);
    form->addRow(QStringLiteral("Genişlik"), EW);
    form->addRow(QStringLiteral("Yükseklik"), EH);
    EYazitipi = new QFontComboBox(props);
    EYazitipi->setObjectName(QStringLiteral("EYazitipi"));
    form->addRow(QStringLiteral("Yazı Tipi"), EYazitipi);
    EBoyut = new QDoubleSpinBox(props);
    EBoyut->setObjectName(QStringLiteral("EBoyut"));
    EBoyut->setRange(4, 72);
    EBoyut->setDecimals(1);
    form->addRow(QStringLiteral("Boyut"), EBoyut);
    CKoyu = new QCheckBox(QStringLiteral("Koyu"), props);
    CKoyu->setObjectName(QStringLiteral("CKoyu"));
    CItalik = new QCheckBox(QStringLiteral("İtalik"), props);
    CItalik->setObjectName(QStringLiteral("CItalik"));
    auto* styles = new QHBoxLayout;
    styles->addWidget(CKoyu);
    styles->addWidget(CItalik);
    form->addRow(QString(), styles);
    EHizala = new QComboBox(props);
    EHizala->setObjectName(QStringLiteral("EHizala"));
    // The order must match the values of HAlign, because loadProperties and applyProperties cast
    // between the index and the enum.
    EHizala->addItems({QStringLiteral("Sola"), QStringLiteral("Ortaya"), QStringLiteral("Sağa")});
    form->addRow(QStringLiteral("Hizalama"), EHizala);
    EBicim = new QComboBox(props);
    EBicim->setObjectName(QStringLiteral("EBicim"));
    // Editable, so that a format outside this list can be shown and typed.
    EBicim->setEditable(true);
    EBicim->addItems({QString(), QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00;-#,##0.00;"),
                      QStringLiteral("#,##0"), QStringLiteral("0.###"),
                      QStringLiteral("dd.mm.yyyy"), QStringLiteral("dd.mm.yyyy hh:nn")});
    form->addRow(QStringLiteral("Biçim"), EBicim);
    EBantYuksekligi = spin(props, "EBantYuksekligi", 500);
    // Replaces the negative lower bound set by spin(): a band height starts at zero.
    EBantYuksekligi->setMinimum(0);
    form->addRow(QStringLiteral("Bant Yüksekliği"), EBantYuksekligi);

    BAlanEkle = new QPushButton(QStringLiteral("Alan Ekle"), this);
    BAlanEkle->setObjectName(QStringLiteral("BAlanEkle"));
    BCizgiEkle = new QPushButton(QStringLiteral("Çizgi Ekle"), this);
    BCizgiEkle->setObjectName(QStringLiteral("BCizgiEkle"));
    BSil = new QPushButton(QStringLiteral("Sil"), this);
    BSil->setObjectName(QStringLiteral("BSil"));
    EBantTuru = new QComboBox(this);
    EBantTuru->setObjectName(QStringLiteral("EBantTuru"));
    for (BandKind k :
         {BandKind::Title, BandKind::PageHeader, BandKind::GroupHeader, BandKind::Detail,
          BandKind::GroupFooter, BandKind::Summary, BandKind::PageFooter})
        EBantTuru->addItem(bandKindCaption(k), static_cast<int>(k));
    BBantEkle = new QPushButton(QStringLiteral("Bant Ekle"), this);
    BBantEkle->setObjectName(QStringLiteral("BBantEkle"));
    BKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    BKaydet->setObjectName(QStringLiteral("BKaydet"));
    BKapat = new QPushButton(QStringLiteral("Kapat"), this);
    BKapat->setObjectName(QStringLiteral("BKapat"));

    Onizleme = new QLabel(this);
    Onizleme->setObjectName(QStringLiteral("Onizleme"));
    Onizleme->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Onizleme->setMinimumWidth(330);
    Onizleme->setWordWrap(true);
    auto* previewScroll = new QScrollArea(this);
    previewScroll->setWidget(Onizleme);
    previewScroll->setWidgetResizable(true);

    auto* left = new QVBoxLayout;
    left->addWidget(Bantlar, 1);
    left->addWidget(props);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{BAlanEkle, BCizgiEkle, BSil, EBantTuru, BBantEkle})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(BKaydet);
    buttons->addWidget(BKapat);
    auto* body = new QHBoxLayout;
    auto* leftBox = new QWidget(this);
    leftBox->setLayout(left);
    auto* split = new QSplitter(this);
    split->addWidget(leftBox);
    split->addWidget(scroll);
    split->addWidget(previewScroll);
    split->setStretchFactor(1, 2);
    split->setStretchFactor(2, 1);
    body->addWidget(split);
    auto* main = new QVBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(buttons);

    // Connected after the controls are filled, so that adding items above does not already run
    // applyProperties. The item is null when the tree is left without a current one.
    connect(Bantlar, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (loading_ || !item)
            return;
        Tasarim->select(item->data(0, Qt::UserRole).toInt(),
                        item->data(0, Qt::UserRole + 1).toInt());
    });
    connect(Tasarim, &DesignCanvas::selectionChanged, this, [this](int b, int e) {
        if (loading_)
            return;
        // Setting the current item would otherwise fire currentItemChanged and call select again
        // from inside its own signal.
        loading_ = true;
        for (int i = 0; i < Bantlar->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = Bantlar->topLevelItem(i);
            QTreeWidgetItem* pick = top;
            // An element just added has no tree item yet; its band is picked for the moment, and
            // the refreshTree that follows picks the element.
            if (i == b && e >= 0 && e < top->childCount())
                pick = top->child(e);
            if (i == b)
                Bantlar->setCurrentItem(pick);
        }
        loading_ = false;
        loadProperties();
    });
    // Comes for each mouse move of a drag, so the form and the preview follow while the button is
    // still down.
    connect(Tasarim, &DesignCanvas::elementEdited, this, [this] {
        loadProperties();
        changed();
    });
    for (QDoubleSpinBox* s : {EX, EY, EW, EH, EBoyut, EBantYuksekligi})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { applyProperties(); });
    // textEdited fires for the user's typing and not for setText. The other controls also signal
    // when set by code, which is why applyProperties tests loading_.
    connect(EMetin, &QLineEdit::textEdited, this, [this] { applyProperties(); });
    connect(EYazitipi, &QFontComboBox::currentFontChanged, this, [this] { applyProperties(); });
    connect(CKoyu, &QCheckBox::toggled, this, [this] { applyProperties(); });
    connect(CItalik, &QCheckBox::toggled, this, [this] { applyProperties(); });
    connect(EHizala, &QComboBox::currentIndexChanged, this, [this] { applyProperties(); });
    connect(EBicim, &QComboBox::currentTextChanged, this, [this] { applyProperties(); });
    connect(BAlanEkle, &QPushButton::clicked, this, [this] { addElement(ElementKind::Text); });
    connect(BCizgiEkle, &QPushButton::clicked, this, [this] { addElement(ElementKind::Line); });
    connect(BSil, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(BBantEkle, &QPushButton::clicked, this, [this] { addBand(); });
    connect(BKaydet, &QPushButton::clicked, this, [this] { save(); });
    connect(BKapat, &QPushButton::clicked, this, &ReportDesigner::reject);
}

void ReportDesigner::refreshTree() {
    // Clearing and refilling the tree changes its current item; without the guard those signals
    // would alter the canvas selection that is read back below.
    loading_ = true;
    Bantlar->clear();
    for (int b = 0; b < static_cast<int>(layout_.bands.size()); ++b) {
        const Band& band = layout_.bands[static_cast<size_t>(b)];
        QString caption = bandKindCaption(band.kind);
        if (!band.group.isEmpty())
            caption += QStringLiteral(" (") + band.group + u')';
        auto* top = new QTreeWidgetItem(Bantlar, {caption});
        top->setData(0, Qt::UserRole, b);
        // Each item carries its band and element index, with -1 for the band itself, in the form
        // that select() takes. The indices go stale when items are added or removed, hence the
        // full rebuild.
        top->setData(0, Qt::UserRole + 1, -1);
        for (int e = 0; e < static_cast<int>(band.elements.size()); ++e) {
            auto* child =
                new QTreeWidgetItem(top, {elementCaption(band.elements[static_cast<size_t>(e)])});
            child->setData(0, Qt::UserRole, b);
            child->setData(0, Qt::UserRole + 1, e);
        }
    }
    Bantlar->expandAll();
    const int b = Tasarim->selectedBand(), e = Tasarim->selectedElement();
    if (b >= 0 && b < Bantlar->topLevelItemCount()) {
        QTreeWidgetItem* top = Bantlar->topLevelItem(b);
        Bantlar->setCurrentItem(e >= 0 && e < top->childCount() ? top->child(e) : top);
    }
    loading_ = false;
}

// Checks the canvas indices against the current layout, so it gives null for a band selection or
// an index past the end. The pointer must not be kept across an insertion or removal.
Element* ReportDesigner::selectedElement() {
    Band* b = selectedBand();
    const int e = Tasarim->selectedElement();
    if (!b || e < 0 || e >= static_cast<int>(b->elements.size()))
        return nullptr;
    return &b->elements[static_cast<size_t>(e)];
}

Band* ReportDesigner::selectedBand() {
    const int b = Tasarim->selectedBand();
    if (b < 0 || b >= static_cast<int>(layout_.bands.size()))
        return nullptr;
    return &layout_.bands[static_cast<size_t>(b)];
}

// Searches bands from the top and elements in list order. With no match the selection stays as it
// was; an empty name matches the first unnamed element.
bool ReportDesigner::selectElement(const QString& name) {
    for (int b = 0; b < static_cast<int>(layout_.bands.size()); ++b)
        for (int e = 0; e < static_cast<int>(layout_.bands[static_cast<size_t>(b)].elements.size());
             ++e)
            if (layout_.bands[static_cast<size_t>(b)].elements[static_cast<size_t>(e)].name ==
                name) {
                Tasarim->select(b, e);
                return true;
            }
    return false;
}

void ReportDesigner::loadProperties() {
    // The old value is put back at the end instead of false, so a caller that has already set the
    // guard keeps it.
    const bool was = loading_;
    // applyProperties writes the whole form at once. Without the guard, setting EX would store the
    // previous element's Y, width and height in the newly selected one.
    loading_ = true;
    const Element* e = selectedElement();
    const Band* b = selectedBand();
    for (QWidget* w : std::initializer_list<QWidget*>{EMetin, EX, EY, EW, EH, EYazitipi, EBoyut,
                                                      CKoyu, CItalik, EHizala, EBicim})
        w->setEnabled(e != nullptr);
    EBantYuksekligi->setEnabled(b != nullptr);
    BSil->setEnabled(b != nullptr);
    BAlanEkle->setEnabled(b != nullptr);
    BCizgiEkle->setEnabled(b != nullptr);
    // The band height is loaded for an element selection too, because applyProperties writes it
    // back in both cases. Fields with nothing to show keep their old values but are disabled.
    if (b)
        EBantYuksekligi->setValue(b->height);
    if (e) {
        EMetin->setText(e->text);
        EX->setValue(e->rect.x());
        EY->setValue(e->rect.y());
        EW->setValue(e->rect.width());
        EH->setValue(e->rect.height());
        EYazitipi->setCurrentFont(QFont(e->font.family));
        EBoyut->setValue(e->font.size);
        CKoyu->setChecked(e->font.bold);
        CItalik->setChecked(e->font.italic);
        EHizala->setCurrentIndex(static_cast<int>(e->align));
        EBicim->setCurrentText(e->format);
    }
    loading_ = was;
}

// Runs on a change of any one field and copies the whole form into the selected band and element,
// so the form must already show that selection.
void ReportDesigner::applyProperties() {
    if (loading_)
        return;
    if (Band* b = selectedBand())
        b->height = EBantYuksekligi->value();
    if (Element* e = selectedElement()) {
        e->text = EMetin->text();
        e->rect = QRectF(EX->value(), EY->value(), EW->value(), EH->value());
        e->font.family = EYazitipi->currentFont().family();
        e->font.size = EBoyut->value();
        e->font.bold = CKoyu->isChecked();
        e->font.italic = CItalik->isChecked();
        e->align = static_cast<HAlign>(EHizala->currentIndex());
        e->format = EBicim->currentText();
        if (QTreeWidgetItem* item = Bantlar->currentItem())
            if (item->parent())
                item->setText(0, elementCaption(*e));
    }
    // Gives the canvas its new size after a height change and repaints it. It sends no signal, so
    // this does not come back here.
    Tasarim->layoutChanged();
    changed();
}

void ReportDesigner::changed() {
    modified_ = true;
    refreshPreview();
}

void ReportDesigner::refreshPreview() {
    // A few hundred rows show the layout as well as all of them, and keep typing quick.
    Report preview = report_;
    // The unsaved layout goes into the copy, so the preview shows the current edits while report_
    // keeps its own layout.
    preview.setLayout(layout_);
    for (const QString& name : report_.dataSetNames())
        preview.setDataSet(name, report_.dataSet(name)->head(300));
    // A layout that cannot be prepared is no reason to stop editing: the message takes the place
    // of the page until a later change succeeds.
    try {
        const PreparedReport p = preview.prepare();
        const QImage page = renderPageImage(p, 0, 45);
        Onizleme->setPixmap(QPixmap::fromImage(page));
        Onizleme->setToolTip(QStringLiteral("%1 sayfa").arg(p.pageCount()));
    } catch (const ReportError& e) {
        Onizleme->setPixmap(QPixmap());
        Onizleme->setText(e.message());
    }
}

void ReportDesigner::addElement(ElementKind kind) {
    Band* b = selectedBand();
    if (!b)
        return;
    Element e;
    e.kind = kind;
    if (kind == ElementKind::Line) {
        // A level line across the printable width: its height is 0.
        e.rect = QRectF(QPointF(0, 0), QPointF(layout_.page.printableWidth(), 0));
    } else {
        // The height follows the band within 1 to 5 mm: a 6 mm band gives 5, a 3 mm band 3, and a
        // band of height 0 gives 1.
        e.rect = QRectF(0, 0, 30, std::min(5.0, std::max(1.0, b->height)));
        e.text = QStringLiteral("Yeni Alan");
    }
    b->elements.push_back(e);
    const int band = Tasarim->selectedBand();
    // Selects before the tree is rebuilt, because refreshTree takes the item to highlight from the
    // canvas.
    Tasarim->select(band, static_cast<int>(b->elements.size()) - 1);
    Tasarim->layoutChanged();
    refreshTree();
    loadProperties();
    changed();
}

// Removes the selected element or, when the band itself is selected, the band with its elements.
// With nothing selected it does nothing.
void ReportDesigner::removeSelected() {
    const int b = Tasarim->selectedBand(), e = Tasarim->selectedElement();
    if (b < 0)
        return;
    if (e >= 0) {
        auto& elements = layout_.bands[static_cast<size_t>(b)].elements;
        elements.erase(elements.begin() + e);
        // The selection falls back to the band after the erase, so the old index cannot point at
        // the element that moved up into its place.
        Tasarim->select(b, -1);
    } else {
        layout_.bands.erase(layout_.bands.begin() + b);
        // With no band selected, the form and the add and remove buttons go disabled until the
        // next choice.
        Tasarim->select(-1, -1);
    }
    Tasarim->layoutChanged();
    refreshTree();
    loadProperties();
    changed();
}

void ReportDesigner::addBand() {
    Band band;
    band.kind = static_cast<BandKind>(EBantTuru->currentData().toInt());
    band.height = 6;
    if (band.kind == BandKind::GroupHeader || band.kind == BandKind::GroupFooter) {
        // A new group pairs with the nearest group header above the selection, if any.
        band.group = QStringLiteral("1");
        // The search starts at the selected band itself and goes up. The upper bound also covers
        // an empty layout, where index 0 does not exist.
        for (int i = std::max(0, Tasarim->selectedBand());
             i >= 0 && i < static_cast<int>(layout_.bands.size()); --i)
            if (layout_.bands[static_cast<size_t>(i)].kind == BandKind::GroupHeader) {
                band.group = layout_.bands[static_cast<size_t>(i)].group;
                break;
            }
    }
    // Goes right below the selected band, or to the end when none is selected: with band 2
    // selected the new one becomes band 3.
    const int at = Tasarim->selectedBand() < 0 ? static_cast<int>(layout_.bands.size())
                                               : Tasarim->selectedBand() + 1;
    layout_.bands.insert(layout_.bands.begin() + at, band);
    Tasarim->select(at, -1);
    Tasarim->layoutChanged();
    refreshTree();
    loadProperties();
    changed();
}

// The report must hold the new layout while it saves. If that throws, the old layout is put back,
// the working copy keeps its edits and modified_ stays set, so the user can try again.
bool ReportDesigner::save() {
    Layout before = report_.layout();
    report_.setLayout(layout_);
    try {
        report_.save();
    } catch (const ReportError& e) {
        report_.setLayout(before);
        HataMesaj(e.message(), 10001);
        return false;
    }
    modified_ = false;
    return true;
}

// Escape and the window's close button arrive here as well as BKapat, because QDialog routes them
// through reject().
void ReportDesigner::reject() {
    if (modified_) {
        // Answer 1 saves and then closes, 2 closes without saving, and any other answer returns to
        // the designer. A failed save also keeps the dialog open, so the edits are not lost.
        switch (
            EvetHayirIptalSor(QStringLiteral("Tasarımda yapılan değişiklikler kaydedilsin mi?"))) {
        case 1:
            if (!save())
                return;
            break;
        case 2:
            break;
        default:
            return;
        }
    }
    QDialog::reject();
}

} // namespace ormo::report
