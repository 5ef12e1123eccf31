#pragma once

#include "catalogue/collections/levels_collection_data.h"

namespace TansyBrook {

/// Keeps LevelsCollectionData::Stats equal to what the albums hold, by following their changes. The pictures of an
/// album that is removed stay counted.
class LevelsCollectionsStatsTracker : public virtual Object {
public:
    void Dispose() override;

private:
    class Instance;

    void Setup() override;
    void Track(const Ref<LevelsCollectionSetData>& collection);

    Inject<LevelsCollectionData> _data;
    std::vector<Ref<Instance>> _instances;
};

} // namespace TansyBrook
