#pragma once

#include "engine/core/Routine.h"
#include "world/AvatarCatalogue.h"

#include <memory>
#include <string>

namespace Engine {
class Behaviour;
class Template;
class WebRequest;
} // namespace Engine

namespace Velmora {

// The background load of downloadable avatar templates from the online service. The service's
// avatar catalogue announces each file with its size and SHA-256 digest; a file is taken only when
// it matches both, fetched over https (plain http to this machine only). What arrives is data: an
// XML template of one object made of the program's own component types, registered under the
// avatar's name; nothing downloaded is run. A verified file is kept in the data folder's
// "avatars" folder and used again while the catalogue announces the same digest.
class AvatarDownload {
public:
    enum class Status { InProgress, Succeeded, Failed };

    // The label of the templates registered from downloads.
    static constexpr const char* TemplateLabel = "downloaded avatars";

    Status status = Status::InProgress;
    // 0 to 1.
    float percentComplete = 0.f;
    // Set when the download met something another try would meet again (a catalogue that cannot be
    // read, an avatar it does not announce, a file that is not one avatar template). The status is
    // then Failed. A file of another size or digest than announced fails without it.
    std::string exception;
    // Why a download failed, exception or not.
    std::string error;
    // The registered template once the status is Succeeded; nothing for DownloadAll.
    const Engine::Template* result = nullptr;

    bool isDone() const { return status != Status::InProgress; }

    // Loads the avatar `reference` names in the catalogue as the template `key`, on routines of
    // `owner`: they end, and the transfer with them, when its object goes.
    static std::shared_ptr<AvatarDownload> Load(Engine::Behaviour& owner, std::string reference,
                                                std::string key);
    // Brings every avatar the catalogue lists into the data folder, registering none.
    static std::shared_ptr<AvatarDownload> DownloadAll(Engine::Behaviour& owner);

private:
    struct Reply;

    static Engine::Routine RunLoad(std::shared_ptr<AvatarDownload> self, std::string reference,
                                   std::string key);
    static Engine::Routine RunDownloadAll(std::shared_ptr<AvatarDownload> self);
    // The catalogue into `catalogue`; on failure the download ends failed.
    Engine::Routine FetchCatalogue(AvatarCatalogue& catalogue);
    // The verified bytes of `entry` into `bytes`, from the kept copy or the service; on failure the
    // download ends failed. Progress runs from `from` to `to`.
    Engine::Routine FetchFile(const AvatarCatalogue::Entry& entry, std::string& bytes, float from, float to);
    Engine::Routine Get(std::string url, std::size_t limit, float from, float to, Reply& reply);

    void Fail(std::string why, bool refused);
};

} // namespace Velmora
