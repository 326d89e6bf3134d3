/*
 * Asks the delete question and hands the answer back as the dialog's result code. The three
 * buttons close it with 1, 2 or 3 through done(), and reject() sends Esc down the same path as 3.
 * All three codes are nonzero, so a caller has to compare the result with 1 before deleting and
 * not merely test it for truth. The same instance is shown again and again, so showEvent restores
 * the focus and the position.
 */
#include "shell/messages/ui/tfmesaj.h"

#include "shell/messages/ui/message_look.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFMesaj* FMesaj = nullptr;

TFMesaj::TFMesaj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FMesaj"));
    setWindowTitle(QStringLiteral("Lütfen onaylayınız ..."));
    setFixedSize(357, 189);

    GSil = new QGroupBox(this);
    GSil->setObjectName(QStringLiteral("GSil"));
    Mesaj1 = new QLabel(QStringLiteral("Dikkat !.."), GSil);
    Mesaj1->setObjectName(QStringLiteral("Mesaj1"));
    Mesaj1->setFont(ormo::ui::boldPixelFont(Mesaj1->font(), 32));
    QPalette red = Mesaj1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Mesaj1->setPalette(red);
    Mesaj2 = new QLabel(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), GSil);
    Mesaj2->setObjectName(QStringLiteral("Mesaj2"));
    Mesaj2->setFont(ormo::ui::boldPixelFont(Mesaj2->font(), 19));
    Mesaj2->setWordWrap(true); // wider fonts than the original's would cut the line
    Mesaj3 = new QLabel(GSil);
    Mesaj3->setObjectName(QStringLiteral("Mesaj3"));
    // A hidden label takes no room in the layout, so the box closes up until a caller shows this
    // line.
    Mesaj3->hide();
    auto* boxLayout = new QVBoxLayout(GSil);
    for (QLabel* label : {Mesaj1, Mesaj2, Mesaj3}) {
        label->setAlignment(Qt::AlignCenter);
        boxLayout->addWidget(label);
    }

    auto* row = new QHBoxLayout;
    // The number is captured by value because the lambda runs long after this call has returned;
    // it becomes the dialog's result.
    const auto button = [this, row](const QString& name, const QString& caption, int result) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        ormo::ui::setButtonLook(b, 16);
        b->setMinimumHeight(34);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        row->addWidget(b);
        return b;
    };
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("&Evet"), 1);
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("&Hayır"), 2);
    BitBtn3 = button(QStringLiteral("BitBtn3"), QStringLiteral("&Geri Dön"), 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GSil, 1);
    layout->addLayout(row);
}

void TFMesaj::showEvent(QShowEvent* event) {
    // The shared instance opens the same way every time, whatever was focused last.
    BitBtn1->setFocus();
    ormo::ui::centreOnScreen(this);
    QDialog::showEvent(event);
}

// QDialog's own reject() would end with 0, which is none of the three answers.
void TFMesaj::reject() {
    done(3);
}
