<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Gravação de %1 — clique para parar</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Gravar uma conversa que decorre em outro programa</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Esta versão ainda não consegue gravar outros programas neste sistema.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Ative a captura nas Configurações para gravar uma conversa que decorre em outro programa.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>O telefone ocupa a placa de som. A captura espera que fique livre.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>À espera de uma conversa em outro programa.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Pronta. Clique em “Gravar” quando uma conversa começar.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Outro programa</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Clique para mudar o nome</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar a gravação</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Gravar esta conversa</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Captura · à espera de uma conversa</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Captura · pronta</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Clique para mudar o nome</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar a gravação</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Gravar esta conversa</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Dar um nome a esta gravação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>É com este nome que a gravação aparece na lista. Pode ser mudado mais tarde na janela das gravações.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Outro programa</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>You</source>
        <translation>O seu lado</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>O outro lado</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Esta versão ainda não consegue gravar outros programas neste sistema.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Permitir a captura de som</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Lembrar-me de avisar os outros participantes da gravação</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>O que acontece quando se ouve uma conversa em outro programa. Perguntar não faz perder nada: os segundos antes da sua resposta já estão guardados.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Esta versão ainda não consegue perceber neste sistema quando começa uma conversa. As gravações iniciadas manualmente funcionam normalmente.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Tudo o que o computador reproduz é gravado, não só a conversa. Este telefone não consegue anunciar uma gravação na reunião de outra pessoa, por isso o aviso tem de ser feito pessoalmente.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Antes do início: %n segundo</numerusform>
            <numerusform>Antes do início: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Segundos guardados de antes do início de uma gravação, para que nada se perca enquanto o telefone percebe que há uma conversa.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Imagem na janela</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Imagem na barra inferior</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Teste</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>A barra de cima reage quando fala, a de baixo quando algo é reproduzido.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Programas com uma resposta diferente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Apagar a resposta para %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 volta a seguir a predefinição.</translation>
    </message>
</context>
</TS>
