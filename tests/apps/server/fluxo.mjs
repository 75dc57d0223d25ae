// The server's push stream (server-sent events) as a phone reads it: each event's type and its data,
// parsed, in order, as the blocks arrive.
export function lerFluxo(resposta, aoEvento) {
  let resto = '';
  resposta.setEncoding('utf8');
  resposta.on('data', (texto) => {
    resto += texto;
    let fim;
    while ((fim = resto.indexOf('\n\n')) >= 0) {
      const bloco = resto.slice(0, fim);
      resto = resto.slice(fim + 2);
      const tipo = /^event: (.*)$/m.exec(bloco);
      if (tipo) aoEvento(tipo[1], JSON.parse(/^data: (.*)$/m.exec(bloco)[1]));
    }
  });
}
