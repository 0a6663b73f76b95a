<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inativa</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>em marcação</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>à espera de resposta</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>chamada recebida</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>estabelecida</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Ainda não foi negociado nenhum codec</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · encriptada</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · envia o payload %2, recebe o %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 no total)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Conexões à central bem-sucedidas</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Conexões à central recusadas</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Chamadas recebidas</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Chamadas efetuadas</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Chamadas atendidas</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Chamadas não atendidas</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Chamadas recusadas</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Chamadas que falharam</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Pedidos a este telefone</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Pedidos rejeitados</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks entregues</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks que falharam</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks descartados</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nada aqui corresponde ao que escreveu.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Ainda nada. Esta janela começa vazia sempre que é aberta.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Copiar a mensagem</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>As chamadas ficam aqui até esta janela ser fechada.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>de %1 por %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>para %1 por %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n mensagem mais antiga descartada para manter esta janela pequena.</numerusform>
            <numerusform>%n mensagens mais antigas descartadas para manter esta janela pequena.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n chamada mais antiga descartada para manter esta janela pequena.</numerusform>
            <numerusform>%n chamadas mais antigas descartadas para manter esta janela pequena.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Ainda sem áudio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>O áudio parou; estes são os últimos valores.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Enviados: %1 pacotes, %2, %3 perdidos</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Recebidos: %1 pacotes, %2, %3 perdidos, %4 descartados</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · ida e volta %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>A perda indicada para o que foi enviado é a que o outro lado informa, não a nossa medição.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totais desde o início</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Abrir o diagnóstico</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Todas as mensagens SIP que este telefone envia ou recebe, à medida que acontecem, com as estatísticas de áudio das chamadas em curso. Só recolhe dados enquanto está aberto e não guarda nada depois de fechado.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Log</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Nível de detalhe do log</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Tem efeito imediato, incluindo numa chamada já em curso — que é precisamente a que interessa documentar. O nível mais detalhado escreve todas as mensagens SIP; ocupa muito espaço, e as senhas são retiradas antes de qualquer escrita, por isso o log pode ser enviado em segurança com um pedido de suporte.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Enviar uma cópia para o log do sistema</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Para uma máquina cujos logs são recolhidos centralmente. O log abaixo é escrito em qualquer caso, e é esse que deve anexar a um pedido de suporte.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Para consultar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Caminhos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Limpe o log imediatamente antes de reproduzir um problema. A limpeza não pode ser desfeita.</translation>
    </message>
</context>
</TS>
