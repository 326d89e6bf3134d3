#pragma once

#include "platform/ui/definition_list.h"

class QTabWidget;

// The list of one kind of type entries (TipNo, tip_turleri.h), for maintenance or, with BSec
// shown, as a picker: on 1 the opener reads the current row (currentValue).
class TFTiptanimla : public ormo::ui::DefinitionList {
    Q_OBJECT
public:
    explicit TFTiptanimla(QWidget* parent = nullptr);

    int TipNo = 0; // 5 while the brands of a maker are shown

    QTabWidget* Sayfalar;
    QWidget* STanimlama;
    QPushButton* BSec;      // "Seç - Enter": hidden unless the opener shows it
    QPushButton* BMarkalar; // makers only: their brands and back

protected:
    void prepare() override;
    ormo::ui::SavedEntry openEntry(bool isNew) override;
    bool deleteCurrent() override;

private:
    void listeyiKur();
    void markalar();

    int ureticiNo_ = 0;
    QString ureticiAdi_;
};
