#pragma once

#include "platform/ui/definition_list.h"

// "Belge Ön Tanımları ...": the document-number prefixes (Fatbelno) with their next invoice,
// order and delivery-note numbers. Created by its opener, shown modally (showModal) and freed.
class TFFatonektan : public ormo::ui::DefinitionList {
    Q_OBJECT
public:
    explicit TFFatonektan(QWidget* parent = nullptr);

protected:
    ormo::ui::SavedEntry openEntry(bool isNew) override;
    bool deleteCurrent() override;
};
