/*
 * Uploads a session log as a form and deletes the local file only after the reply names the same
 * log. Create builds the form, QueryServer runs the transfer, and HandleResponse decides the log's
 * fate from the status and the body. The static isFinished flag is shared by all uploads and tells
 * a waiting sign-out that it may go on.
 */
#include "online/RecordSessionRequest.h"

#include "core/Globals.h"
#include "core/JsonHelper.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/net/WebRequest.h"
#include "online/LoggableReply.h"
#include "online/SessionLog.h"
#include "online/SessionManager.h"

namespace Velmora {

namespace {
// Returns the flag to its idle value, so a waiter is not held by an upload from before the reset.
Engine::StaticReset reset{[] { RecordSessionRequest::isFinished = true; }};
}

using Engine::Log;

std::shared_ptr<RecordSessionRequest> RecordSessionRequest::Create(std::string url,
                                                                   std::shared_ptr<SessionLog> sessionData) {
    // The form is filled while sessionData is still owned here; the pointer is moved away in the
    // return statement.
    Engine::WebForm form;
    form.AddField("uid", sessionData->uid);
    form.AddField("payload", sessionData->ToJson());
    return std::make_shared<RecordSessionRequest>(std::move(url), std::move(sessionData), std::move(form));
}

RecordSessionRequest::RecordSessionRequest(std::string url, std::shared_ptr<SessionLog> sessionData,
                                           Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)),
      sessionData(std::move(sessionData)) {
    // Cleared at construction, not at sending, so a waiter looking in between already sees a
    // pending upload.
    isFinished = false;
}

Engine::Routine RecordSessionRequest::QueryServer() {
    co_await SimWebRequest::QueryServer();
    // A 404 or a transfer that never got a reply skips the handler; the sign-out must not wait on it.
    isFinished = true;
}

void RecordSessionRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    // Set before the branches below, so every early return leaves it true.
    isFinished = true;
    Log::Info("RecordSessionRequest::HandleResponse Log save returned with " + std::to_string(status));
    // The log keeps its file and its unreceived state, and the default handler is not run.
    if (status == 403) {
        Log::Info("Not logged in: could not save logs");
        return;
    }
    using Helpers::JsonHelper;
    const auto json = JsonHelper::ParseObject(reply.body());
    const auto message = json ? JsonHelper::Text(*json, "message") : std::nullopt;
    if (status == 200) {
        if (message) responseMessage = *message;
        // Anything else answering 200 (a portal's page, a reply about another log) leaves the file.
        if (!Acknowledges(reply.body(), sessionData->uid)) {
            Log::Warning("RecordSessionRequest::HandleResponse::The reply does not acknowledge log " +
                         sessionData->uid + "; it is kept for a later upload");
            return;
        }
        Log::Info("Session logs saved");
        // The list may have been read again since this upload began: mark its copies too.
        sessionData->serverReceived = true;
        sessionData->DeleteLog();
        // Without a manager, just this record and its file are dealt with.
        if (SessionManager* manager = Globals::sessionManager.Get())
            manager->logStore.MarkAsReceived(sessionData->uid);
        return;
    }
    if (message)
        Log::Warning("Something unexpected has occurred: " + LoggableReply::Mask(*message));
    else
        Log::Warning("RecordSessionrequest::HandleResponse::Failed to read response: " +
                     LoggableReply::Mask(reply.body()));
    DefaultHandler(reply);
}

// Text yields an optional, and an empty one never equals a string. For uid "a1", {"uid":"a1"}
// acknowledges, while {"uid":"b2"}, {} and a web page do not.
bool RecordSessionRequest::Acknowledges(std::string_view replyText, const std::string& uid) {
    const auto json = Helpers::JsonHelper::ParseObject(replyText);
    return json && Helpers::JsonHelper::Text(*json, "uid") == uid;
}

} // namespace Velmora
