// The message types and result codes of the login protocol.
#pragma once

#include <cstdint>

namespace spire {

// C is the client, S the server and F the battle server; the sender comes first.
enum emPacket_Login : int32_t {
    EM_CS_Login = 1001,
    EM_SC_LoginRst = 1002,
    EM_CS_Register = 1003,
    EM_SC_RegisterRst = 1004,
    EM_CS_LoginGateWay = 1005,
    EM_SC_LoginGateWayRst = 1006,
    EM_CS_ReConnect = 1007,
    EM_CS_Logout = 1008,
    EM_SC_LogoutRst = 1009,
    EM_SC_ReConnect = 1010,
    EM_SC_KickOut = 1011,
    EM_CF_LoginFight = 1012,
    EM_FC_LoginFightResult = 1013,
    EM_CS_HeartEnable = 1014,
    EM_SC_HeartEnable = 1015,
};

enum emPacket_ErrorCode : int32_t {
    em_ErrorCode_NoError = 0,
    em_ErrorCode_LoginAgain = 1,
    em_ErrorCode_LoginAccountNotFind = 2,
    em_ErrorCode_LoginAccountPwdError = 3,
    em_ErrorCode_RegAccountHas = 4,
    em_ErrorCode_AuthenticationResponseTimeout = 5,
    em_ErrorCode_ServerClose = 6,
    em_ErrorCode_ReceviceDataError = 8,
    em_ErrorCode_ClientShutdown = 9,
    em_ErrorCode_ServerBanned = 10,
    em_ErrorCode_Kick = 11,
    em_ErrorCode_LoginOkCloseSocket = 12,
    em_ErrorCode_LoginFail = 13,
    em_ErrorCode_LoginRepeat = 14,
};

enum emLoginResult : int32_t {
    emLoginResult_OK = 0,
    emLoginResult_Failed = 1,
    emLoginResult_Timeout = 2,
    emLoginResult_None = 255,
};

} // namespace spire
