/*
 * Adds pickers, account lookup by typed code and keyboard movement to the entry dialog.
 * secimDugmesi records which button belongs to which field, and eventFilter uses that record to
 * turn F10 into a click. Whether picked or typed, a choice ends as a key held by the derived
 * dialog; the texts are only for display. Errors are shown inside the signal handlers, because an
 * exception must not travel through Qt's event loop.
 */
#include "appraisal/windows/deger_diyalog.h"

#include "accounts/cari_bilgi.h"
#include "platform/db/query.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

DegerDiyalog::DegerDiyalog(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {}

QToolButton* DegerDiyalog::secimDugmesi(QLineEdit* alan, const QString& ad,
                                        std::function<void()> ac) {
    auto* b = new QToolButton(alan->parentWidget());
    b->setObjectName(ad);
    b->setText(QStringLiteral("..."));
    // Tab passes over the button, and a click leaves the focus in the field.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [this, ac = std::move(ac)] {
        try {
            ac();
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });
    secimler_.insert(alan, b);
    return b;
}

void DegerDiyalog::cariKoduIzle(QLineEdit* Kod, QLineEdit* Unvan, int* Sira) {
    connect(Kod, &QLineEdit::editingFinished, this, [this, Kod, Unvan, Sira] {
        // Only typing sets the modified flag; setText clears it. Leaving an untouched field, or
        // one a picker filled, therefore looks nothing up. Sira is kept by the lambda, so it must
        // point to something that lives as long as the dialog.
        if (!Kod->isModified())
            return;
        // Cleared before the lookup: editingFinished comes on Enter and again when the focus
        // leaves, and the second signal must not repeat the query or its error message.
        Kod->setModified(false);
        try {
            ormo::db::Query q(hooks().database());
            if (CariKartiBul(q, CariAnahtari::Carikod, Kod->text().trimmed())) {
                *Sira = q.asInt(QStringLiteral("Crsirano"));
                Kod->setText(q.asText(QStringLiteral("Carikod"), Kod->maxLength()));
                Unvan->setText(q.asText(QStringLiteral("Unvan"), Unvan->maxLength()));
            } else {
                *Sira = 0;
                Unvan->clear();
            }
            setChanged(true);
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });
}

void DegerDiyalog::saltOkunur(QLineEdit* alan) {
    alan->setReadOnly(true);
    alan->setFocusPolicy(Qt::NoFocus); // keeps its grey: the entry colours are for fields typed in
    QPalette p = alan->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    alan->setPalette(p);
}

bool DegerDiyalog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool liste =
            qobject_cast<QComboBox*>(watched) || qobject_cast<QPlainTextEdit*>(watched);
        if (key->modifiers() == Qt::NoModifier) {
            // Lists and multi-line notes need the arrows themselves, so there the key goes on to
            // the base class.
            if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && !liste) {
                key->key() == Qt::Key_Down ? focusNextChild() : focusPreviousChild();
                return true;
            }
            if (key->key() == Qt::Key_F10) {
                if (QToolButton* b = secimler_.value(watched); b && b->isEnabled())
                    b->click();
                // F10 is swallowed even on a field without a picker, so it has no other effect
                // there.
                return true;
            }
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
