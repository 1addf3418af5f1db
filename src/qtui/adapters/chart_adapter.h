#pragma once
#include <string>

#include "forms/chart.h"
#include "qtui/adapters/control_adapter.h"

class QPainter;
class QRect;

namespace qtui {

class ChartView;

/// The bar chart: the bars of the first data row with their labels, the
/// title above, a value axis and the legend at the right. Its picture for
/// the clipboard is drawn by the same painter code.
class ChartAdapter : public ControlAdapter {
 public:
  ChartAdapter(forms::Chart& chart, FormWindow& window);
  ~ChartAdapter() override;

 protected:
  void sync(forms::Change what) override;

 private:
  std::string picture_png() const;

  forms::Chart& chart_;
  ChartView* view_;
};

/// Draws the chart into an area (also used for the clipboard picture).
void paint_chart(QPainter& painter, const QRect& area, const forms::Chart::Drawing& chart);

}  // namespace qtui
