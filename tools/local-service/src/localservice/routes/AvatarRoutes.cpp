/*
 * Offers the files of the avatar folder as a list with sizes and hashes, and one by one by name.
 * Both routes read the whole folder anew on each request, so a changed file shows without a
 * restart and no state is shared between requests.
 */
#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>
#include <sodium.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::LocalService {

namespace {

namespace fs = std::filesystem;

struct AvatarFile {
    std::string name;
    std::string bytes;
};

std::string Sha256Hex(const std::string& bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Two hex digits per byte plus the terminating zero that sodium_bin2hex writes: 32 bytes need
    // 65 characters.
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data());
}

// The plain files directly in the folder, by name; links, folders and hidden files are not offered,
// so a name asked for can only ever be one of these.
std::vector<AvatarFile> ReadFolder(const std::string& folder) {
    std::vector<AvatarFile> files;
    std::error_code ec;
    if (folder.empty()) return files;
    // A folder that cannot be opened sets the error code and gives an empty range, so the list is
    // empty.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The link test is separate because is_regular_file follows a link and would accept one
        // that leads to a plain file.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || name.starts_with(".")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        // Inserting a stream buffer that yields no characters counts as a failure, so an empty
        // file is left out.
        if (in && bytes << in.rdbuf()) files.push_back({name, bytes.str()});
    }
    // Directory order is unspecified; sorting keeps the catalogue's order the same from one
    // request to the next.
    std::ranges::sort(files, {}, &AvatarFile::name);
    return files;
}

} // namespace

void AddAvatarRoutes(ApiRouter& router, ServiceContext& context) {
    // Public data, asked for before and after sign-in alike.
    router.Get("avatar_catalogue", [&context](const httplib::Request&, httplib::Response& response) {
        nlohmann::ordered_json avatars = nlohmann::ordered_json::array();
        for (const AvatarFile& file : ReadFolder(context.settings.avatarFolder))
            avatars.push_back({{"file", file.name}, {"size", file.bytes.size()}, {"sha256", Sha256Hex(file.bytes)}});
        ReplyJson(response, 200, {{"avatars", avatars}});
    });
    router.Get("avatar", [&context](const httplib::Request& request, httplib::Response& response) {
        const auto wanted = FormField(request, "file");
        for (AvatarFile& file : ReadFolder(context.settings.avatarFolder)) {
            // The name asked for is only compared with names found in the folder, never made into
            // a path.
            if (!wanted || file.name != *wanted) continue;
            response.status = 200;
            // The bytes can be moved out because the list belongs to this request and the handler
            // returns right after.
            response.set_content(std::move(file.bytes), "application/xml");
            return;
        }
        ReplyMessage(response, 404, "Avatar not found");
    });
}

} // namespace Velmora::LocalService
