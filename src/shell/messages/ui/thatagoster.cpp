/*
 * Shows a text in white on black, centred, with one button to close it. The caller sets HataMetni
 * before showing the window, because showEvent copies it into the editor at that moment. The
 * button and reject() both end with kDevam, so the result does not tell how the user closed it.
 */
#include "shell/messages/ui/thatagoster.h"

#include "shell/messages/ui/message_look.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

THataGoster* FHataGoster = nullptr;

namespace {
// Differs from QDialog's own Accepted (1) and Rejected (0).
constexpr int kDevam = -1;
}

THataGoster::THataGoster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FHataGoster"));
    setFixedSize(370, 136);

    Hmesaj = new QTextEdit(this);
    Hmesaj->setObjectName(QStringLiteral("Hmesaj"));
    Hmesaj->setReadOnly(true);
    Hmesaj->setFocusPolicy(Qt::ClickFocus);
    Hmesaj->setTabChangesFocus(true);
    ormo::ui::setTextColours(Hmesaj, Qt::black, Qt::white);

    Grbutons = new QGroupBox(this);
    Grbutons->setObjectName(QStringLiteral("Grbutons"));
    Bdevam = new QPushButton(QStringLiteral("Devam"), Grbutons);
    Bdevam->setObjectName(QStringLiteral("Bdevam"));
    connect(Bdevam, &QPushButton::clicked, this, [this] { done(kDevam); });
    auto* row = new QHBoxLayout(Grbutons);
    row->setContentsMargins(4, 4, 4, 4);
    row->addStretch();
    row->addWidget(Bdevam);
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Hmesaj, 1);
    layout->addWidget(Grbutons);
}

void THataGoster::showEvent(QShowEvent* event) {
    Hmesaj->setPlainText(HataMetni);
    // Alignment belongs to the paragraphs, and setPlainText has just replaced them, so it is set
    // again after the text. Selecting the whole document centres each line and not just the first.
    QTextCursor all(Hmesaj->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    Bdevam->setFocus();
    ormo::ui::centreOnScreen(this);
    QDialog::showEvent(event);
}

void THataGoster::reject() {
    done(kDevam);
}
