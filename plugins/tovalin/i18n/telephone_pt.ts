<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pôr em espera</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar o microfone</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Retomar a gravação</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausar a gravação</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Juntar com %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Juntar todas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ligar a partir de %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>“Não incomodar” está ativo — todas as chamadas recebidas são recusadas. Clique para desativar.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Não incomodar: recusar todas as chamadas recebidas</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Em escuta</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferência</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Gravar esta chamada?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Esta não</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Transferida por %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>À espera de resposta de %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Transferência para %1 em curso…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>pôs a chamada em espera</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Retomar a gravação</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausar a gravação</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar o microfone</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pôr em espera</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Desligar todas</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Juntar com %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Juntar todas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Ocultar o teclado</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Não com a chamada em espera.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Insistir</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>As teclas não têm efeito enquanto a outra parte mantém a chamada em espera.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>O seu microfone está silenciado.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Recuperar</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Pôr em espera e atender</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Terminar e atender</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Em chamada com %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pôr em espera</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Limpar o número</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Mostrar as últimas chamadas</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Ocultar as últimas chamadas</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Ocultar as teclas de marcação</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Mostrar as teclas de marcação</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Não foi possível abrir nenhum dispositivo de som: aqui as chamadas não têm som.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Nova tentativa em breve.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Este telefone ainda não está configurado. Abra as Configurações para adicionar a sua conta.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ligar a partir de %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Não incomodar</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>“Não incomodar” está ativo — todas as chamadas recebidas são recusadas. Clique para desativar.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Não incomodar: recusar todas as chamadas recebidas</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>A conexão é feita assim que houver rede.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Não atendidas</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Recusadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Efetuadas</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Todas as chamadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Efetuada</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Não atendida</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusada</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Ocupado ou recusada</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Atendida por outra pessoa</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Não foi completada</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Atendida pela central</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Atendida automaticamente</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ontem, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativa</numerusform>
            <numerusform>%n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — esta linha já não existe; a chamada é feita pela linha atual</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Não é possível abrir o histórico de chamadas, por isso as chamadas recentes não podem ser mostradas. O telefone funciona normalmente.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Nenhuma chamada corresponde ao que escreveu.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ainda não há chamadas deste tipo.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ainda não há chamadas. Todas as chamadas que fizer ou receber vão aparecer aqui.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Mostrar chamadas anteriores</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Adicionar à agenda</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Ouvir a gravação</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Apagar esta chamada</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Apagar esta chamada?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>A chamada para %1 sai do histórico e não pode ser recuperada. A gravação dela, se existir, fica na biblioteca.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ainda não há contas. Adicione a que o seu fornecedor ou administrador lhe deu.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Usar esta conta</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Não foi possível abrir nenhum dispositivo de som neste computador, por isso as chamadas não têm som: nada do que diz é enviado e nada do que o outro lado diz é ouvido. Conecte um dispositivo e inicie o telefone de novo.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>O microfone do sistema é usado até este voltar a ser conectado.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Diga algo — esta barra reage quando o microfone capta a sua voz.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Saída de som</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Não durante uma chamada</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>A saída de som do sistema é usada até esta voltar a ser conectada</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Tocar com um som próprio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Escolher um toque</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Sons (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os tipos (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Igual à saída de som</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>O toque vai para a saída de som até este dispositivo voltar a ser conectado.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Outros sons</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Os tons para um número ocupado, uma chamada que terminou e uma chamada atendida automaticamente.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Qualquer alteração aqui tem efeito imediato, tanto durante uma chamada como fora dela.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Voltar aos dispositivos do próprio sistema, ao toque original do telefone e aos volumes iniciais</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar os valores iniciais</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formatos de áudio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Oferecidos por esta ordem. O outro lado escolhe entre os que oferece.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>banda larga</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>São acordados quando uma chamada começa, por isso uma alteração só se aplica a partir da próxima chamada.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Chamada em espera</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>O que acontece quando alguém liga enquanto já está numa chamada. Uma chamada de intercomunicação da sua própria central passa sempre — é assim que uma chamada feita a partir de um painel CTI chega a este telefone.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Remarcação automática</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Quando uma chamada não consegue passar, o cartão propõe continuar a marcar até conseguir.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Espera entre tentativas: %n segundo</numerusform>
            <numerusform>Espera entre tentativas: %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Desistir após: %n minuto</numerusform>
            <numerusform>Desistir após: %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>O histórico de chamadas é uma prova, por isso nada é removido dele a não ser que o indique aqui.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Período de conservação</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Limpar o histórico de chamadas</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Apaga todas as chamadas de uma vez, independentemente do período indicado acima.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Limpar o histórico de chamadas?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Todas as chamadas são apagadas. Nada mais é afetado.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Agenda e chamadas</translation>
    </message>
</context>
</TS>
