<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integração</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Guardado — escreva um novo para substituir</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>O http simples só é enviado para este computador. Para enviar para outra máquina, o endereço tem de começar por https; enquanto não começar, nada é enviado, nem o valor do cabeçalho.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Este é o comando local do próprio telefone. Nada é enviado para ele.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Este não é um endereço para o qual este telefone possa enviar.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informar outro sistema sobre as chamadas</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>É enviado um pedido por cada evento que marcar abaixo.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Endereço, por exemplo %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Formato da consulta</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Este telefone não conhece: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Pode usar: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorização</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nome do cabeçalho</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valor do cabeçalho</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Enviar um evento de teste</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Envia um evento de uma chamada que nunca aconteceu.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Comando local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permitir que outros programas neste computador controlem o telefone</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Uma pequena interface web que só responde a este computador — nada na rede consegue chegar a ela. Sem um token abaixo, responde com os seus contadores e nada mais. Com um, um programa que o apresente pode ler, controlar chamadas e alterar o que está guardado: qualquer coisa que consiga executar um programa aqui e conheça o token pode tomar conta do seu telefone.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Abrir a página da própria API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>O endereço responde com uma lista de tudo o que disponibiliza, em inglês, com links que pode seguir num navegador.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Remover o valor do cabeçalho?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>O valor guardado é retirado do local onde este telefone o guardou, e os webhooks passam a ser enviados sem ele. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Remover o token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>O token guardado é retirado do local onde este telefone o guardou. Sem ele, a interface responde apenas com os seus contadores: nada pode ler nem controlar chamadas através dela até um token voltar a ser guardado. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>O cofre de senhas está bloqueado, por isso o valor do cabeçalho guardado para o endereço antigo ainda não pode ser apagado. Os eventos continuam a ir para o endereço antigo até ser possível.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>A enviar…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Entregue: o recetor respondeu %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Não entregue: o recetor respondeu %1. Verifique o endereço e o cabeçalho que ele espera.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Não entregue: ninguém respondeu nesse endereço. Verifique-o, e que o recetor está a funcionar.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>O evento de teste não foi enviado. Verifique o endereço acima.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Criar um token aleatório</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Um token precisa de pelo menos 16 caracteres; este não foi guardado.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Foi guardado um token aleatório e copiado para a área de transferência.</translation>
    </message>
</context>
</TS>
