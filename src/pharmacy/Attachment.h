#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Velmora {
class InteractiveVitalsMonitor;
namespace Helpers {
class XmlHelper;
}
} // namespace Velmora

namespace Calyra {

class PharmacyPatientNPC;

// A medical device a pharmacy patient may wear. The device models are ordinary tagged objects of
// the scene; applying the record moves the nearest free model of its kind onto the patient's
// skeleton, and returning it puts the model back where it stood.
class Attachment {
public:
    enum class Types : std::int32_t {
        PulseOximeter = 1,
        BloodPressureCuff = 2,
        IntubationMouthpiece = 3,
        OxygenMask = 4,
        SurgicalMask = 5,
        FaceShield = 6,
        IVCannula = 7,
        ECGProbe1 = 8,
    };
    static constexpr std::int32_t TypeCount = 8;

    Types type = Types::PulseOximeter;
    // Stored: the device should be on the patient.
    bool isAttached = false;
    // A model is on the patient now.
    bool alreadyAttached = false;
    // Where the model stood before its first attachment: its parent (empty for the scene root,
    // which `hasOriginalPlace` tells apart from nothing remembered) and its pose there.
    Engine::Ref<Engine::Transform> originalParent;
    bool hasOriginalPlace = false;
    Engine::Vector3 originalLocalPosition{0.f};
    Engine::Quaternion originalLocalRotation = Engine::IdentityRotation();
    Engine::Ref<Engine::GameObject> chosen;
    std::string tag;
    Engine::Ref<PharmacyPatientNPC> npc;
    // The monitor nearest to the patient at the last attachment; it shows that patient.
    Engine::Ref<Velmora::InteractiveVitalsMonitor> currentVitalsMonitor;

    Attachment() = default;
    explicit Attachment(Types t) : type(t) {}

    // Brings the scene in line with `isAttached` for `patient`; a device already on the patient is
    // taken off and its flag cleared, as the editor's toggle expects.
    void Apply(PharmacyPatientNPC& patient);
    // Moves the nearest model with `modelTag` that no patient wears onto `mountPoint`.
    void Attach(const std::string& modelTag, Engine::Transform& mountPoint, const Engine::Vector3& localPosition,
                const Engine::Quaternion& localRotation);
    // Puts the model back and clears both flags.
    void Detach();
    // Puts the model back for a patient that leaves or is switched off; what is stored stays.
    void Reset();

    void LoadFromXml(pugi::xml_node node);
    // A new <attachment> element at the top level of `xmlOut`, for the patient to append.
    pugi::xml_node ToXml(Velmora::Helpers::XmlHelper& xmlOut) const;

    // "PulseOximeter" and the other names; the number for a value without a name.
    static std::string TypeName(Types t);

private:
    // Returns the model to its remembered place; false when there was nothing to return.
    bool ReturnModel();
    void ShowPatientOnNearestMonitor(PharmacyPatientNPC& patient);
    std::string PatientId() const;
};

} // namespace Calyra
