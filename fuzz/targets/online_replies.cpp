// Every reader of the online service's replies, fed the same body, and the masking that stands
// between a reply and the log.
#include "harness/FuzzTarget.h"
#include "harness/FuzzWorld.h"
#include "online/AuthenticationResponseDto.h"
#include "online/CheckEmailConfirmationRequest.h"
#include "online/CurrentVersionRequest.h"
#include "online/EulaCheckRequest.h"
#include "online/GetScoresRequest.h"
#include "online/KeepAliveRequest.h"
#include "online/LoggableReply.h"
#include "online/RecordSessionRequest.h"
#include "online/RegisteredUser.h"
#include "online/SessionLog.h"
#include "online/SimWebRequest.h"
#include "online/UpdateEmailAndResendConfirmationRequest.h"

// No reader's result is checked: the target looks for crashes and escaping exceptions, not wrong
// values. Most inputs suit one reader at best, so the others are tried on replies of the wrong
// shape.
VELMORA_FUZZ_TARGET(online_replies) {
    using namespace Velmora;
    Fuzzing::FuzzWorld world;
    // The input is a view with no promised terminator; the copy is a terminated string that all
    // the readers share.
    const std::string text(input);
    AuthenticationResponseDto::FromJson(text);
    CheckEmailConfirmationRequest::ResponseDto::FromJson(text);
    CurrentVersionRequest::SuccessfulResponse::FromJson(text);
    EulaCheckRequest::SuccessfulResponse::FromJson(text);
    GetScoresRequest::SuccessfulResponse::FromJson(text);
    KeepAliveRequest::SuccessfulResponse::FromJson(text);
    // The second argument is fixed, so the outcome varies with the reply alone.
    RecordSessionRequest::Acknowledges(text, "1_device_20260101000000");
    RegisteredUser::FromJson(text);
    SessionLog::FromJson(text);
    SimWebRequest::Response::FromJson(text);
    UpdateEmailAndResendConfirmationRequest::ResponseDto::FromJson(text);
    LoggableReply::Mask(text);
}
