#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vantrel2d/ui/VLScrollLayer.h"
#include "vantrel2d/ui/VLTableLayerCell.h"

namespace vantrel2d {

class VLTableLayer;

/// Tells a table what is in it.
class VLTableLayerDataSource {
public:
    virtual int tableLayerNumberOfRows(VLTableLayer* table) = 0;
    /// A dequeued or a new cell; null leaves the row empty.
    virtual VLTableLayerCell* tableLayerCellForRow(VLTableLayer* table, unsigned row) = 0;
    /// A negative height for row 0 gives all rows the table's own row height.
    virtual float tableLayerHeightForRow(VLTableLayer* table, unsigned row) = 0;

protected:
    ~VLTableLayerDataSource() = default;
};

class VLTableLayerDelegate {
public:
    virtual void tableLayerDidSelectRow(VLTableLayer* table, unsigned row) = 0;

protected:
    ~VLTableLayerDelegate() = default;
};

/// A vertical list that holds cells only for the rows in view, and offers those that leave it for reuse.
/// It loads its rows whenever it comes on stage.
class VLTableLayer : public VLScrollLayer {
public:
    /// Where a row starts and ends, measured down from the top of the content.
    struct VLTableCellRowInfo {
        float start = 0;
        float end = 0;
        int row = 0;
    };

    bool init(Size viewSize, VLTableLayerDataSource* source = nullptr);

    /// Both are borrowed, and setting them reloads nothing.
    void setDataSource(VLTableLayerDataSource* source) { dataSource = source; }
    VLTableLayerDataSource* getDataSource() const { return dataSource; }
    void setDelegate(VLTableLayerDelegate* value) { delegate = value; }
    VLTableLayerDelegate* getDelegate() const { return delegate; }
    void setRowHeight(float height);
    float getRowHeight() const { return rowHeight; }

    void reloadData();
    /// Brings the cells in line with the rows in view; with `reset`, every one of them is asked for again.
    void refreshVisibleCells(bool reset);
    std::vector<VLTableCellRowInfo> getVisibleCellRowInfo();
    /// Null when the row is not in view.
    VLTableLayerCell* cellForRow(int row) const;
    /// A cell that has just scrolled out of view, or null.
    VLTableLayerCell* dequeueReusableCellWithIdentifier(const std::string& identifier);

    /// Centres a row, counting with the table's own row height.
    void scorollToRow(int row);
    /// Sets the content offset, kept in range.
    void scorollToPosY(float y);

    void onEnter() override { reloadData(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { VLTableLayer::onTouchEnded(touch); }

protected:
    void containerDidScroll() override { refreshVisibleCells(false); }

private:
    bool hasOwnRowHeights() { return dataSource && dataSource->tableLayerHeightForRow(this, 0) >= 0; }
    void addCell(const VLTableCellRowInfo& info);
    void releasePressedRow();

    float rowHeight = 44;
    int rowCount = 0;
    VLTableLayerDataSource* dataSource = nullptr;
    VLTableLayerDelegate* delegate = nullptr;
    std::map<int, RefPtr<VLTableLayerCell>> visibleCells;
    std::vector<RefPtr<VLTableLayerCell>> reusableCells;
    /// Filled only when the data source gives each row its height.
    std::vector<VLTableCellRowInfo> rowInfos;
    std::optional<int> pressedRow;
    bool pressedWasSelected = false;
};

}  // namespace vantrel2d
