// Arbitrary bytes as a backup code, as a paste or a file may bring. Whatever the bytes,
// reading never crashes; a code it takes holds a save that passes its self-check and
// preferences that parse, and written again it reads back to the very same contents.
#include "FuzzCheck.h"
#include "money/SaveLoad.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "progression/BackupCode.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace buzz;
    static LogCapture quiet;
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const BackupCode::Reading reading = BackupCode::Decode(code);
    if (!reading.contents) {
        fuzz::Check(reading.refusal != BackupCode::Refusal::None, "a refused code has its reason");
        return 0;
    }
    fuzz::Check(reading.refusal == BackupCode::Refusal::None, "a code taken is not refused");
    fuzz::Check(SaveLoad::PassesSelfCheck(reading.contents->save), "a code taken holds a save that checks");
    fuzz::Check(ReadJsonScalars(reading.contents->preferences).has_value(), "a code taken holds preferences");
    const BackupCode::Reading again = BackupCode::Decode(BackupCode::Encode(*reading.contents));
    fuzz::Check(again.contents == reading.contents, "a code taken reads back the same once written again");
    return 0;
}
