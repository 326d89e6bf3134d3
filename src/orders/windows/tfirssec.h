#pragma once

#include "platform/ui/list_window.h"

#include <QList>
#include <vector>

class QLineEdit;
class QPushButton;
struct SecilenIrsaliye;

// "İrsaliye Seçimi": the open delivery notes, not yet invoiced, of one account and of one
// invoice type. Notes are ticked by Ctrl+click; "Seç ve Dön" (Enter) closes with 1 and the
// caller takes the ticked notes, or the current one (Secilenler).
class TFirssec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFirssec(QWidget* parent = nullptr);

    QString CariSirano = QStringLiteral("0");
    int IrsaliyeTuru = 0;

    QLineEdit* ECarikod;
    QLineEdit* EUnvan;
    QPushButton* BSec;
    QPushButton* BCik;

    std::vector<SecilenIrsaliye> Secilenler() const;

protected:
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<int> isaretler_;
};
