// Earlier builds of the page kept the preference file in local storage, apart from the
// save in IndexedDB. The first start of this build moves it into the save folder once:
// copied in (unless the folder has its own already, from a move whose clean-up did not
// happen), and the old copy removed only after a commit that holds the folder's copy has
// reached the store. A tab closed in between moves it again at the next start.
#pragma once
#include "platform/DataFolder.h"

#include <string>
#include <vector>

namespace buzz {

class PreferenceAdoption {
  public:
    /// `names`: the preference file and the copy a broken one is kept as.
    PreferenceAdoption(DataFolder& old, DataFolder& folder, std::vector<std::string> names);

    /// Copies what the old place holds into the folder; before the game reads its
    /// preferences. False when a copy could not be written (the old copies all stay).
    bool Begin();
    /// A commit started after Begin ended; once one succeeded the old copies go.
    void Committed(bool ok);
    /// Old copies wait for a successful commit to be removed.
    bool Owed() const { return owed_; }

  private:
    DataFolder& old_;
    DataFolder& folder_;
    std::vector<std::string> names_;
    bool owed_ = false;
};

} // namespace buzz
