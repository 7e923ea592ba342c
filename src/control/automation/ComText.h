/*
 * Automation objects for the text of shapes and for its font, each a view of its parent's shape
 * keys.
 */
#pragma once

#include "control/automation/ComShapeView.h"

namespace ovk {

class TComText final : public TComShapeView {
public:
    using TComShapeView::TComShapeView;

private:
    const TComClass& Class() const override;
};

class TComFont final : public TComShapeView {
public:
    using TComShapeView::TComShapeView;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
